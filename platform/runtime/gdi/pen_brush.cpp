/*
 * Makes solid brushes and pens as new objects whose ownership passes to AddObject, and returns the
 * handle it gives; the colour's top byte is cleared so that only the three channels are kept.
 */
#include "gdi/pen_brush.h"

HBRUSH CreateSolidBrush(COLORREF colour) {
  auto brush = std::make_unique<ce::gdi::BrushObject>();
  brush->colour = colour & 0x00FFFFFF;
  return static_cast<HBRUSH>(ce::gdi::AddObject(std::move(brush)));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  if (style != PS_SOLID && style != PS_DASH && style != PS_NULL) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto pen = std::make_unique<ce::gdi::PenObject>();
  pen->style = style;
  // Width 0 is one pixel, as on the platform; dashes are drawn solid.
  pen->width = width < 1 ? 1 : width;
  pen->colour = colour & 0x00FFFFFF;
  return static_cast<HPEN>(ce::gdi::AddObject(std::move(pen)));
}
