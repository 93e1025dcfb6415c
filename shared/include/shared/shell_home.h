// How the settings applets send the device back to the main menu: the shell's window class and
// the message it takes as "show your main page".
#pragma once

#include <ce/base.h>

constexpr LPCWSTR SHELL_WINDOW_CLASS = u"slave";
// WM_USER + 1. wParam 'M' asks the shell to take the foreground first; the applets post 0.
constexpr UINT WM_SHELL_HOME = 0x0401;
