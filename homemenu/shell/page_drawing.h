// Putting the pages on the screen: the paint handler, a whole page, one cell.
#pragma once

#include <ce/base.h>

LRESULT OnPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The whole page (always the current one) without the focus cell and without captions on
// the window; those are the callers' to draw.
void DrawPage(HWND window, int page);

// One cell of the current page in its look, with its caption.
void DrawCell(HWND window, int page, int cell);
