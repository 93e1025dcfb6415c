#include "gdi/shape_rows.h"

#include <algorithm>
#include <cmath>

namespace ce::gdi {

bool ShapeRow(const ShapeBox& box, int y, int* x0, int* x1) {
  const int w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0 || y < box.top || y >= box.bottom) return false;
  const int ew = std::min(box.corner_width, w), eh = std::min(box.corner_height, h);
  int inset = 0;
  const int k = std::min(y - box.top, box.bottom - 1 - y);  // rows from the nearer edge
  if (ew > 0 && eh > 0 && k < eh / 2) {
    // Pixel centres inside the corner ellipse of ew x eh (centre and radii at half sizes).
    const double a = ew / 2.0, b = eh / 2.0;
    const double dy = (k + 0.5 - b) / b;
    const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    inset = static_cast<int>(std::ceil(a - half - 0.5 - 1e-9));
    inset = std::max(inset, 0);
  }
  *x0 = box.left + inset;
  *x1 = box.right - inset;
  return *x0 < *x1;
}

ShapeBox Inset(const ShapeBox& box, int by) {
  return {box.left + by, box.top + by, box.right - by, box.bottom - by,
          std::max(0, box.corner_width - 2 * by), std::max(0, box.corner_height - 2 * by)};
}

}  // namespace ce::gdi
