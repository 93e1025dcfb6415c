// Rows of the platform's shapes: a rounded rectangle whose corners are quarters of an ellipse
// of the given size (no rounding: a rectangle; the whole box: an ellipse), covering the pixels
// left to right - 1 and top to bottom - 1.
#pragma once

namespace ce::gdi {

struct ShapeBox {
  int left, top, right, bottom;
  int corner_width = 0, corner_height = 0;
};

// The span [x0, x1) of row y; false when the row holds none of the shape.
bool ShapeRow(const ShapeBox& box, int y, int* x0, int* x1);

// The same box shrunk by `by` pixels on every side (corners shrink with it).
ShapeBox Inset(const ShapeBox& box, int by);

}  // namespace ce::gdi
