// FillRect, Rectangle, RoundRect and Ellipse: the outline in the pen's colour, the inside in
// the brush's, row span by row span.
#include <ce/gdi.h>

#include "gdi/fill.h"
#include "gdi/shape_rows.h"

#include <algorithm>

namespace ce::gdi {
namespace {

void Span(const DrawTarget& t, int y, int x0, int x1, std::uint32_t xrgb) {
  if (x0 >= x1) return;
  const PixelFormat f = t.surface.format;
  ForEachSpanOnRow(t, y, x0, x1, [&](int row, int a, int b) { FillRow(f, t.surface.At(a, row), xrgb, b - a); });
}

BOOL DrawShape(HDC dc, int left, int top, int right, int bottom, int corner_width, int corner_height) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return FALSE;
  DrawTarget t;
  if (!GetDrawTarget(d, &t)) return FALSE;
  // Sorting the corners first lets callers give them in either order: (10, 8) to (2, 3) draws the
  // box from (2, 3) to (10, 8).
  RECT r = ToSurface(t, RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                             std::max(top, bottom)});
  ShapeBox outer{r.left, r.top, r.right, r.bottom, std::abs(corner_width), std::abs(corner_height)};
  const bool pen = !d->pen->null();
  const bool brush = !d->brush->null;
  // Without a pen the platform's shapes lose their last column and row.
  if (!pen) outer.right -= 1, outer.bottom -= 1;
  // The outline lies wholly inside the box: the pen's width comes off every side and the rest
  // belongs to the brush. A 10 x 6 box with a 2-pixel pen leaves 6 x 2 inside.
  const ShapeBox inner = pen ? Inset(outer, d->pen->width) : outer;
  const std::uint32_t pen_colour = XrgbFromColorref(d->pen->colour);
  const std::uint32_t brush_colour = XrgbFromColorref(d->brush->colour);
  // Only rows on the surface are walked, so a very tall shape costs no more than the surface's
  // height.
  const int y0 = std::max<int>(outer.top, 0), y1 = std::min<int>(outer.bottom, t.surface.height);
  for (int y = y0; y < y1; ++y) {
    int ox0, ox1, ix0, ix1;
    if (!ShapeRow(outer, y, &ox0, &ox1)) continue;
    // Keep the work on the surface: shapes may reach far off it.
    ox0 = std::max(ox0, -1), ox1 = std::min(ox1, t.surface.width + 1);
    bool has_inner = ShapeRow(inner, y, &ix0, &ix1);
    if (has_inner) ix0 = std::clamp(ix0, ox0, ox1), ix1 = std::clamp(ix1, ix0, ox1);
    if (!pen) {
      if (brush) Span(t, y, ox0, ox1, brush_colour);
      continue;
    }
    // Rows within the top or bottom outline, or of a shape no thicker than two pen widths, have no
    // inside and are pen from end to end.
    if (!has_inner) {
      Span(t, y, ox0, ox1, pen_colour);
      continue;
    }
    Span(t, y, ox0, ix0, pen_colour);
    // With a null brush the inside keeps the pixels it had.
    if (brush) Span(t, y, ix0, ix1, brush_colour);
    Span(t, y, ix1, ox1, pen_colour);
  }
  return TRUE;
}

}  // namespace
}  // namespace ce::gdi

using namespace ce::gdi;

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DcObject* d = LookupAs<DcObject>(dc);
  BrushObject* b = LookupAs<BrushObject>(brush);
  if (!d || !b || !rect) return 0;
  DrawTarget t;
  if (!GetDrawTarget(d, &t)) return 0;
  // A null brush paints nothing but still counts as success.
  if (!b->null) FillSurfaceRect(t, ToSurface(t, *rect), XrgbFromColorref(b->colour));
  return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, left, top, right, bottom, 0, 0);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  return DrawShape(dc, left, top, right, bottom, width, height);
}

// Corners as large as the whole box make the four quarter ellipses meet. Without a pen DrawShape
// takes a column and a row off the box, and ShapeRow then cuts the corner size down to fit.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  const int w = right > left ? right - left : left - right;
  const int h = bottom > top ? bottom - top : top - bottom;
  return DrawShape(dc, left, top, right, bottom, w, h);
}
