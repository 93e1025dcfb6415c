// What the server itself draws on the screen: the task bar's plain colour and the wait cursor.
//
// The screen has no overlay, so the wait cursor is a mark stamped into the framebuffer: an
// hourglass of 20 x 28 pixels at the centre. The pixels under it are saved; while it shows it
// is stamped again now and then, taking what a program drew there meanwhile as the new pixels
// under it; when it goes, the saved pixels come back wherever the mark still shows.
#pragma once

#include <cstdint>
#include <vector>

#include "window/window_model.h"

namespace devsim::server::window {

constexpr std::uint32_t kTaskBarColour = 0x00304050;

// Paints `colour` on the pixels of `r` that `owner` gives to window `id`.
void FillOwned(std::uint32_t* pixels, const std::uint32_t* owner, std::uint32_t id, const Rect& r,
               std::uint32_t colour);

class ScreenMarks {
 public:
  static constexpr int kCursorWidth = 20;
  static constexpr int kCursorHeight = 28;
  static constexpr int kCursorLeft = (WindowModel::kWidth - kCursorWidth) / 2;
  static constexpr int kCursorTop = (WindowModel::kHeight - kCursorHeight) / 2;

  bool cursor_shown() const { return shown_; }
  void ShowCursor(std::uint32_t* pixels);
  // Stamps the mark again where something else was drawn; TRUE when a pixel changed.
  bool Restamp(std::uint32_t* pixels);
  void HideCursor(std::uint32_t* pixels);

  // The mark's colour at a point of its box, or -1 where it lets the screen show through.
  static std::int64_t MarkPixel(int x, int y);

 private:
  bool shown_ = false;
  std::vector<std::uint32_t> saved_ = std::vector<std::uint32_t>(kCursorWidth * kCursorHeight);
};

}  // namespace devsim::server::window
