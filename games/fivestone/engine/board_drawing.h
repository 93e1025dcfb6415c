// Where the board and its stones lie on the window, and the two drawings the rules need
// besides a stone's: the board picture and a stone's wipe.
#pragma once

#include "engine/five_chess_engine.h"

namespace fivestone {

// Cells lie 27 pixels apart; the stone of cell (x, y) has its top-left corner at window point
// (27x + 202, 27y + 33), the board picture's point (5, 5) at window point (203, 32).
constexpr int kCellPitch = 27;
constexpr int kStoneLeft = 202;
constexpr int kStoneTop = 33;
constexpr int kBoardLeft = 203;
constexpr int kBoardTop = 32;
constexpr int kBoardSourceX = 5;
constexpr int kBoardSourceY = 5;

// The board picture over the whole board, covering every stone.
void DrawBoardPicture(FiveChessEngine& engine);
// The board picture's own pixels over the stone of cell (x, y).
void WipeStone(FiveChessEngine& engine, std::int32_t x, std::int32_t y);

}  // namespace fivestone
