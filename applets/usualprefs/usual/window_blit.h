// Copies of skin rectangles straight onto the window, as the controls redraw themselves.
#pragma once

#include <ce/base.h>
#include <ce/gdi.h>

// The rectangle of the picture to the same place of the window, through a screen-sized
// staging bitmap. Nothing when the window, the rectangle or the picture is null.
void BlitRectToWindow(HWND window, const RECT* rect, HBITMAP picture);

// BlitRect of one skin rectangle.
void BlitSkinRect(HDC dc, HBITMAP picture, const RECT& rect);

// right - left and bottom - top, held within 32 bits for any rectangle a file can give.
int RectWidth(const RECT& rect);
int RectHeight(const RECT& rect);
