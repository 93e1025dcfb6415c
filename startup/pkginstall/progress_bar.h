// The update's progress bar on the page's track: Rectangle(20, 50, 20 + (W - 50) * percent / 100,
// 57) with the brush and pen the device context holds.
#pragma once

#include <ce/ce.h>

class ProgressBar {
 public:
  ProgressBar(HDC dc, int screen_width) : dc_(dc), width_(screen_width) {}

  // The bar only grows from the same left edge, so it is drawn again only when its right edge
  // moves: the same bar as drawing it at every step.
  void Show(int percent);

  static int RightEdge(int screen_width, int percent) { return kLeft + (screen_width - 50) * percent / 100; }

  static constexpr int kLeft = 20, kTop = 50, kBottom = 57;

 private:
  HDC dc_;
  int width_;
  int drawn_right_ = -1;
};
