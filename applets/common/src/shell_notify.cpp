/*
 * Looks up the shell's window by class and posts without waiting.
 */
#include "applets/shell_notify.h"

#include <ce/window.h>
#include <shared/shell_home.h>

void PostShellHome() {
  HWND shell = FindWindowW(SHELL_WINDOW_CLASS, nullptr);
  if (shell != nullptr) PostMessageW(shell, WM_SHELL_HOME, 0, 0);
}
