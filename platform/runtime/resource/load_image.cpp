/*
 * Loads a bitmap or icon resource by type; bitmaps ignore the size and flags, and other types are
 * refused.
 */
#include <ce/resource.h>
#include <ce/window.h>

#include "resource/icons.h"

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
  switch (type) {
    case IMAGE_BITMAP:
      return LoadBitmapW(instance, name);
    case IMAGE_ICON:
      // Defaults go in before the square rule, so cx 0 with cy 16 and LR_DEFAULTSIZE takes the
      // system width, not 16.
      if (cx == 0 && (flags & LR_DEFAULTSIZE)) cx = GetSystemMetrics(SM_CXICON);
      if (cy == 0 && (flags & LR_DEFAULTSIZE)) cy = GetSystemMetrics(SM_CYICON);
      // One side given: the image is square.
      if (cx == 0 && cy != 0) cx = cy;
      if (cy == 0 && cx != 0) cy = cx;
      return ce::res::LoadGroupIcon(instance, name, cx, cy);
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}
