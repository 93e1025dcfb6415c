/*
 * Paints the progress rectangle, remembering its right edge to skip identical repaints.
 */
#include "progress_bar.h"

void ProgressBar::Show(int percent) {
  const int right = RightEdge(width_, percent);
  if (right == drawn_right_) return;
  Rectangle(dc_, kLeft, kTop, right, kBottom);
  drawn_right_ = right;
}
