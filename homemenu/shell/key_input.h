// The hardware keys, the keyboard focus and the way back to the main page.
#pragma once

#include <ce/base.h>

#include "shell/focus_neighbour.h"

LRESULT OnKeyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnShellHome(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void MoveFocus(HWND window, FocusDirection direction);
void ActivateFocusCell(HWND window);
void GoBack(HWND window);
void GoToMainPage(HWND window);
void BringShellHome(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
