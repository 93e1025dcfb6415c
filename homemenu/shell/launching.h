// Starting a cell's program and the hand-over to the media player.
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
