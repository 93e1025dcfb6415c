// The shared screen file (<root>/.devsim/screen), mapped by the server, every program and the
// viewer: a header page, a page of words anyone bumps, the 800 x 480 pixels (0x00RRGGBB) and
// the owner map (window ids). Each part starts on a page of its own, so that the programs map
// what only the server writes (the header and the owner map) read-only.
#pragma once

#include <atomic>
#include <cstdint>

namespace devsim::screen {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr std::uint32_t kMagic = 0x4E524353;  // "SCRN"

// Written by the server alone.
struct Header {
  std::uint32_t magic;
  std::uint32_t width;
  std::uint32_t height;
  // 0 off, otherwise on (the backlight; the viewer shows an off screen dark).
  std::atomic<std::uint32_t> backlight_on;
  // Bumped whenever the owner map changes, so that a program may keep a copy of its own.
  std::atomic<std::uint32_t> owner_generation;
  // Bumped whenever what finding a top-level window or its visibility answers may change, so that
  // a program may answer again what it was told while the count stands.
  std::atomic<std::uint32_t> window_generation;
  // Bumped whenever a registry key may have gone (deleted, or the registry put back), so that a
  // program may take a key it was told exists as still there while the count stands.
  std::atomic<std::uint32_t> registry_generation;
  std::uint32_t reserved[9];
};

// Written by anyone.
struct Counters {
  // Bumped by whoever changes pixels, so that the viewer can tell when to redraw.
  std::atomic<std::uint32_t> frame;
};

constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kCountersOffset = kPageBytes;
constexpr std::size_t kPixelsOffset = 2 * kPageBytes;
constexpr std::size_t kPixelBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;
constexpr std::size_t kOwnerOffset = kPixelsOffset + kPixelBytes;
constexpr std::size_t kFileSize = kOwnerOffset + kPixelBytes;
static_assert(sizeof(Header) <= kCountersOffset && sizeof(Counters) <= kPageBytes);
static_assert(kOwnerOffset % kPageBytes == 0 && kFileSize % kPageBytes == 0);

}  // namespace devsim::screen
