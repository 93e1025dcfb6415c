// Where the pen lands on the game's window: the board cell a press plays, and the close spot
// at the title strip's right end.
#pragma once

#include "engine/five_chess_engine.h"

// The cell of client point (x, y), each coordinate truncated toward zero, so that the first
// column and row are 53 pixels wide; cells off the board come out below 0 or above 14.
BoardCell TapToCell(int x, int y);

// A release from x = width - 35 to width and y = 0 to 40, both inclusive, closes the window.
bool InCloseSpot(int x, int y, int windowWidth);
