// For tests: a bitmap in the screen's format, all of one colour, the caller's to delete.
#pragma once

#include <ce/gdi.h>

namespace ce::testing {

HBITMAP SolidBitmap(int width, int height, COLORREF colour);

}  // namespace ce::testing
