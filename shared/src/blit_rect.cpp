/*
 * Copies one rectangle of a bitmap to the same coordinates of a DC, passing it through a temporary
 * 800 x 480 bitmap.
 */
#include "shared/picture.h"
#include "shared/rect_math.h"

void BlitRect(HDC hdc, HBITMAP hbm, int left, int top, int right, int bottom) {
  HDC mem = CreateCompatibleDC(hdc);
  HBITMAP tmp = CreateCompatibleBitmap(hdc, 800, 480);
  HGDIOBJ mem_before = SelectObject(mem, tmp);
  HDC src = CreateCompatibleDC(hdc);
  HGDIOBJ src_before = SelectObject(src, hbm);
  const int width = ClampedSpan(left, right);
  const int height = ClampedSpan(top, bottom);
  BitBlt(mem, left, top, width, height, src, left, top, SRCCOPY);
  BitBlt(hdc, left, top, width, height, mem, left, top, SRCCOPY);
  // Both bitmaps are deselected first: GDI does not delete one still selected, and hbm stays the
  // caller's.
  SelectObject(mem, mem_before);
  SelectObject(src, src_before);
  DeleteObject(tmp);
  DeleteDC(mem);
  DeleteDC(src);
}
