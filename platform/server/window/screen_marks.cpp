/*
 * Paints directly into the framebuffer: a plain colour on the pixels a window owns, and the wait
 * cursor with the pixels it covers kept aside. Showing, restamping and hiding walk the same mark
 * pixels, so each saved pixel goes back where it came from.
 */
#include "window/screen_marks.h"

#include <cmath>

namespace devsim::server::window {

void FillOwned(std::uint32_t* pixels, const std::uint32_t* owner, std::uint32_t id, const Rect& r,
               std::uint32_t colour) {
  // Clipped to the screen so that the index below stays inside both arrays.
  Rect c = Intersect(r, Rect{0, 0, WindowModel::kWidth, WindowModel::kHeight});
  for (int y = c.top; y < c.bottom; ++y) {
    for (int x = c.left; x < c.right; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * WindowModel::kWidth + x;
      if (owner[i] == id) pixels[i] = colour;
    }
  }
}

// Row 13 is 0.5 from the middle, so half is 1.375 and just columns 9 and 10 are drawn, as outline.
// Row 3 gives 8.875: columns 1 and 2 are outline and the glass starts at 3. Sand fills the inside
// from row 18 down. The wide return type keeps -1 apart from every 32-bit colour.
std::int64_t ScreenMarks::MarkPixel(int x, int y) {
  constexpr std::uint32_t kOutline = 0x00000000;
  constexpr std::uint32_t kGlass = 0x00FFFFFF;
  constexpr std::uint32_t kSand = 0x00D0A040;
  if (y < 3 || y >= kCursorHeight - 3) return kOutline;  // the two plates
  double from_middle = std::fabs(y - (kCursorHeight - 1) / 2.0);
  double half = 1.0 + from_middle * 0.75;
  double dx = std::fabs(x - (kCursorWidth - 1) / 2.0);
  if (dx > half) return -1;
  if (dx > half - 1.5) return kOutline;
  return y > kCursorHeight / 2 + 3 ? kSand : kGlass;
}

namespace {

template <class F>
void ForEachMarkPixel(F f) {
  for (int y = 0; y < ScreenMarks::kCursorHeight; ++y) {
    for (int x = 0; x < ScreenMarks::kCursorWidth; ++x) {
      std::int64_t mark = ScreenMarks::MarkPixel(x, y);
      if (mark < 0) continue;
      std::size_t screen = static_cast<std::size_t>(ScreenMarks::kCursorTop + y) * WindowModel::kWidth +
                           ScreenMarks::kCursorLeft + x;
      f(static_cast<std::size_t>(y * ScreenMarks::kCursorWidth + x), screen, static_cast<std::uint32_t>(mark));
    }
  }
}

}  // namespace

void ScreenMarks::ShowCursor(std::uint32_t* pixels) {
  if (shown_) return;
  shown_ = true;
  ForEachMarkPixel([&](std::size_t own, std::size_t screen, std::uint32_t mark) {
    saved_[own] = pixels[screen];
    pixels[screen] = mark;
  });
}

bool ScreenMarks::Restamp(std::uint32_t* pixels) {
  if (!shown_) return false;
  bool changed = false;
  ForEachMarkPixel([&](std::size_t own, std::size_t screen, std::uint32_t mark) {
    // A pixel that still has the mark's colour keeps its saved value; saving it again would store
    // the mark as its own background.
    if (pixels[screen] == mark) return;
    saved_[own] = pixels[screen];
    pixels[screen] = mark;
    changed = true;
  });
  return changed;
}

void ScreenMarks::HideCursor(std::uint32_t* pixels) {
  if (!shown_) return;
  shown_ = false;
  ForEachMarkPixel([&](std::size_t own, std::size_t screen, std::uint32_t mark) {
    // A pixel drawn over since the last stamp is newer than the saved one and is left alone.
    if (pixels[screen] == mark) pixels[screen] = saved_[own];
  });
}

}  // namespace devsim::server::window
