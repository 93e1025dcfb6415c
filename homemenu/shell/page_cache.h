// A page picture rendered into memory for one drawing operation, and copies to the window.
#pragma once

#include <ce/base.h>

#include "shell/page_table.h"

// Fills one cache with the rectangle of the picture, at the same coordinates.
int RenderPageCache(HWND window, HBITMAP* bitmap, HBITMAP* replacedBitmap, HDC* dc, int left, int top, int right,
                    int bottom, HBITMAP picture);
// Releases one cache and empties its handles.
int FreePageCache(HBITMAP* bitmap, HBITMAP* replacedBitmap, HDC* dc);
// Copies a rectangle of source to the window.
int BlitRectToWindow(HWND window, HDC source, const RECT* destination, const POINT* sourceOrigin);

// The same on a PageCache record.
void RenderFullPage(HWND window, PageCache& cache, HBITMAP picture);
void ReleasePageCache(PageCache& cache);
