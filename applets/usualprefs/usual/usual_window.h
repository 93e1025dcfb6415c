// The page's window: its class, its creation and its message dispatch.
#pragma once

#include <ce/base.h>

struct UsualMessage {
  UINT message;
  LRESULT (*handler)(HWND, UINT, WPARAM, LPARAM);
};

// Searched in order; a message not in it goes to DefWindowProcW.
extern const UsualMessage UsualMessageTable[10];

LRESULT CALLBACK UsualWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A borderless window of class "usual" as wide and high as window_rect's right and bottom,
// shown and painted once; null when the class or the window cannot be made.
HWND CreateUsualWindow(HINSTANCE instance, int showCommand);
