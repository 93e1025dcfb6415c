// Window messages the shell takes from, or sends to, other programs.
#pragma once

#include <ce/base.h>

constexpr UINT WM_SHELL_HOME = 0x0401;    // back to the main page; wParam 'M' takes the front first
constexpr UINT WM_PORT_BYTE_AA = 0x15E9;  // byte 0xAA to serial port 4
constexpr UINT WM_PORT_BYTE_55 = 0x15EA;  // byte 0x55 to serial port 4
constexpr UINT WM_PLAYER_CLOSE = 0x112233;  // asks the media player to close (wParam 4)
constexpr WPARAM PLAYER_CLOSE_WPARAM = 4;
