/*
 * Marks a whole window for repainting, unless its update region is already a single rectangle
 * covering all of it.
 */
#include "controls/repaint.h"

#include "window/window_record.h"

namespace ce::controls {

void InvalidateWhole(HWND hwnd) {
  const win::Window* w = win::Find(hwnd);
  if (w && w->update.rects().size() == 1) {
    const RECT& r = w->update.rects().front();
    if (r.left == 0 && r.top == 0 && r.right == w->width() && r.bottom == w->height()) return;
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace ce::controls
