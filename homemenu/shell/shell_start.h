// Start-up of the shell: its window and the settings applied before the first page shows.
#pragma once

#include <ce/base.h>

constexpr int SHELL_EXIT_NO_WINDOW = 16;

// Registers "slave", creates the window and runs the start-up steps; NULL when the window
// cannot be made.
HWND InitShell(HINSTANCE instance, LPWSTR commandLine, int showCommand);
