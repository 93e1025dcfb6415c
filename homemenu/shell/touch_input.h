// The pen: press, move and release over the cells, with the debounce that follows a release,
// and the cell under the pen.
#pragma once

#include <ce/base.h>

LRESULT OnLButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnLButtonUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnMouseMove(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnTimer(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void PressCell(HWND window, LPARAM lParam);
void TrackPress(HWND window, LPARAM lParam);
void ActivateTouchedCell(HWND window, LPARAM lParam);

// False when the navigator still runs and the touched cell is refused (after its box).
bool NavigatorGuard(HWND window, int hit);

// Which cell of the page being shown lies under a pen position: x and y are the unsigned
// 16-bit halves of a pen message's lParam. Returns the row of CellTable, or CELL_NONE.
int HitTestCell(int x, int y);
