// What touch and Enter share once a cell is activated.
#pragma once

#include <ce/base.h>

// Starts the program of a launch cell when more than gapMs have passed since the last
// launch (the navigator cell always needs more than 1000 ms).
void LaunchActivatedCell(HWND window, int cell, DWORD gapMs);

// Sends control code 26 to the stream driver "CHT1:"; a driver that does not open is skipped.
void SendChtCode();
