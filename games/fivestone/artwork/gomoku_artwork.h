// The gomoku game's pictures, drawn by code: the board, the two stones, their mask, the red
// marker of the winning line, the title strip and the icon. The stones and the marker lie on
// white, and the mask is black exactly where they are not white, so that a copy through the
// mask leaves whatever lies around a stone as it was.
#pragma once

#include "content/canvas.h"

namespace fivestone::artwork {

constexpr int kBoardSide = 400;
// The grid's lines lie 27 pixels apart from these picture points, under the stones' middles.
constexpr int kFirstLineX = 12;
constexpr int kFirstLineY = 14;
constexpr int kLinePitch = 27;
constexpr int kLines = 15;

constexpr int kStoneWidth = 16;
constexpr int kStoneHeight = 17;
constexpr int kMaskSide = 16;
constexpr int kTitleWidth = 800;
constexpr int kTitleHeight = 30;

// Whether picture point (x, y) of a stone, the marker or the mask is inside the disc.
bool InDisc(int x, int y);

image::Canvas DrawBoard();
image::Canvas DrawStone(bool dark);
image::Canvas DrawMarker();
image::Canvas DrawMask();
image::Canvas DrawTitleStrip();
image::Canvas DrawIcon(int side);

}  // namespace fivestone::artwork
