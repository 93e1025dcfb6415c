// Drawing the cell captions and page titles over the page pictures.
#pragma once

#include <ce/base.h>

// One caption, 20 pixels below the top of its rectangle, in the caption font.
void DrawCaptionToWindow(HWND window, int left, int top, int right, int bottom, const WCHAR* text,
                         COLORREF colour, BYTE charset);
void DrawCaptionToDc(HDC dc, int left, int top, int right, int bottom, const WCHAR* text, COLORREF colour,
                     BYTE charset);
// The same, centred in the rectangle itself (titles).
void DrawTextCentered(HDC dc, int left, int top, int right, int bottom, const WCHAR* text, COLORREF colour,
                      BYTE charset);

// The captions of cells first to last, in the current language.
void DrawCellCaptions(int first, int last, HWND window);
void DrawCellCaptions(int first, int last, HDC dc);

// The page's title into its rendered normal cache.
void DrawPageTitle(int language, int page);
