// Starting a cell's program, the hand-over to the media player, and the time kept between
// launches.
#pragma once

#include <ce/base.h>

constexpr DWORD PLAYER_MODE_MUSIC = 1;
constexpr DWORD PLAYER_MODE_VIDEO = 2;
// How long the shell keeps asking a player that keeps its window to close.
constexpr DWORD PLAYER_CLOSE_LIMIT_MS = 5000;

// Starts the cell's program; waits for it to end unless it is the music player or the
// navigator. Blocks 2 s at least.
void LaunchCell(int cell);

// Starts the media player in a mode, after asking one running in the other mode to close.
void MediaPlayerHandoff(int cell, DWORD mode);

// "TCPMP_Win", the class of the media player's window, into 32 units.
void PlayerClassName(WCHAR* name);

// The time since the last launch ended, which decides whether a cell may start its program.
constexpr DWORD TOUCH_LAUNCH_GAP_MS = 100;
constexpr DWORD NAVIGATOR_LAUNCH_GAP_MS = 1000;
constexpr DWORD ENTER_LAUNCH_GAP_MS = 1000;

DWORD MsSinceLastLaunch();
void MarkLaunchEnd();

// The distance of two tick counts, read as a signed difference, so that a wrap of the
// counter still gives a small number.
DWORD TickDistance(DWORD now, DWORD then);
