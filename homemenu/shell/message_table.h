// The shell's window procedure: a table of (message, handler) rows looked up in order.
#pragma once

#include <ce/base.h>

using ShellHandler = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct ShellMessage {
  UINT message;
  ShellHandler handler;
};

constexpr int SHELL_MESSAGE_COUNT = 11;
extern const ShellMessage ShellMessageTable[SHELL_MESSAGE_COUNT];

LRESULT CALLBACK ShellWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT OnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnPortByteAA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnPortByte55(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
