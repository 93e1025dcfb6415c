#include "shared/picture.h"

void BlitRect(HDC hdc, HBITMAP hbm, int left, int top, int right, int bottom) {
  HDC mem = CreateCompatibleDC(hdc);
  HBITMAP tmp = CreateCompatibleBitmap(hdc, 800, 480);
  HGDIOBJ mem_before = SelectObject(mem, tmp);
  HDC src = CreateCompatibleDC(hdc);
  HGDIOBJ src_before = SelectObject(src, hbm);
  BitBlt(mem, left, top, right - left, bottom - top, src, left, top, SRCCOPY);
  BitBlt(hdc, left, top, right - left, bottom - top, mem, left, top, SRCCOPY);
  SelectObject(mem, mem_before);
  SelectObject(src, src_before);
  DeleteObject(tmp);
  DeleteDC(mem);
  DeleteDC(src);
}
