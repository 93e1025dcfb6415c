// The shared screen file (<root>/.devsim/screen), mapped by the server, every program and the
// viewer: a small header, the 800 x 480 pixels (0x00RRGGBB) and the owner map (window ids).
#pragma once

#include <atomic>
#include <cstdint>

namespace devsim::screen {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr std::uint32_t kMagic = 0x4E524353;  // "SCRN"

struct Header {
  std::uint32_t magic;
  std::uint32_t width;
  std::uint32_t height;
  // Bumped by whoever changes pixels, so that the viewer can tell when to redraw.
  std::atomic<std::uint32_t> frame;
  // 0 off, otherwise on (the backlight; the viewer shows an off screen dark).
  std::atomic<std::uint32_t> backlight_on;
  std::uint32_t reserved[11];
};

constexpr std::size_t kPixelsOffset = 64;
constexpr std::size_t kPixelBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;
constexpr std::size_t kOwnerOffset = kPixelsOffset + kPixelBytes;
constexpr std::size_t kFileSize = kOwnerOffset + kPixelBytes;
static_assert(sizeof(Header) <= kPixelsOffset);

}  // namespace devsim::screen
