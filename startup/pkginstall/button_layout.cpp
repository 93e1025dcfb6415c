/*
 * Computes the two button rectangles from the screen size and finds the button under a point.
 */
#include "button_layout.h"

namespace {

bool StrictlyInside(const RECT& r, int x, int y) { return r.left < x && x < r.right && r.top < y && y < r.bottom; }

}  // namespace

RECT ButtonRect(PageButton button, int screen_width, int screen_height) {
  // Three equal gaps share the spare width. At 480 pixels c is (480 - 152) / 3 = 109: update
  // starts at 109 and return at 294.
  const int c = (screen_width - 2 * kButtonWidth) / 3;
  const int left = button == kUpdateButton ? c : 2 * c + kButtonWidth;
  return RECT{left, screen_height - 76, left + kButtonWidth, screen_height - 76 + kButtonHeight};
}

PageButton ButtonAt(int x, int y, int screen_width, int screen_height, RECT* rect) {
  PageButton hit = kNoButton;
  // The loop does not stop at a hit, so the last match counts.
  for (PageButton button : {kReturnButton, kUpdateButton}) {
    const RECT r = ButtonRect(button, screen_width, screen_height);
    if (StrictlyInside(r, x, y)) {
      hit = button;
      *rect = r;
    }
  }
  return hit;
}
