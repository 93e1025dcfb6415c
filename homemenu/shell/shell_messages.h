// Window messages the shell takes from, or sends to, other programs.
#pragma once

#include <ce/base.h>
#include <shared/shell_home.h>  // WM_SHELL_HOME, posted by the settings applets

constexpr UINT WM_PORT_BYTE_AA = 0x15E9;  // byte 0xAA to serial port 4
constexpr UINT WM_PORT_BYTE_55 = 0x15EA;  // byte 0x55 to serial port 4
constexpr UINT WM_PLAYER_CLOSE = 0x112233;  // asks the media player to close (wParam 4)
constexpr WPARAM PLAYER_CLOSE_WPARAM = 4;
