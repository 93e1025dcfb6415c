// The handlers of the page's message table; each takes the window procedure's arguments and
// returns 0.
#pragma once

#include <ce/base.h>

// Repaints all of window_rect, whatever part of the window was invalid.
LRESULT OnPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Runs inside CreateWindowExW, so the settings are in usualState before the first paint.
LRESULT OnCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnLButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Acts on the control under the release point, even when the press began on another one.
LRESULT OnLButtonUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnMouseMove(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnKeyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnKeyUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnTimer(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
