// The time since the last launch ended, which decides whether a cell may start its program.
#pragma once

#include <ce/base.h>

constexpr DWORD TOUCH_LAUNCH_GAP_MS = 100;
constexpr DWORD NAVIGATOR_LAUNCH_GAP_MS = 1000;
constexpr DWORD ENTER_LAUNCH_GAP_MS = 1000;

DWORD MsSinceLastLaunch();
void MarkLaunchEnd();

// The distance of two tick counts, read as a signed difference, so that a wrap of the
// counter still gives a small number.
DWORD TickDistance(DWORD now, DWORD then);
