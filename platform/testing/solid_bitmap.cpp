/*
 * Creates a bitmap and paints it in one colour through a temporary memory DC.
 */
#include "ce_testing/solid_bitmap.h"

#include <ce/window.h>

namespace ce::testing {

HBITMAP SolidBitmap(int width, int height, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  // A new memory DC has a monochrome bitmap selected, so the format is taken from the screen's DC.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, width, height};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

}  // namespace ce::testing
