// The backlight driver "BAK1:", opened and closed for every single command.
#pragma once

#include <ce/base.h>

constexpr DWORD BACKLIGHT_STEP_UP = 1;
constexpr DWORD BACKLIGHT_STEP_DOWN = 2;
constexpr DWORD BACKLIGHT_OFF = 3;
constexpr DWORD BACKLIGHT_GET_LEVEL = 5;
constexpr DWORD BACKLIGHT_ON = 6;

// One control code without buffers; nothing when the driver does not open.
void BacklightCommand(DWORD code);
// The current level, which the driver writes into the input buffer; 0 when it does not open.
WORD GetBacklightLevel();
