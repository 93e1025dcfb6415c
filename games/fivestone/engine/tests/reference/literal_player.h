// The computer player's steps exactly as they stand: letters as text, windows as strings
// compared with the pattern texts, every grid rebuilt in full at every step. It is the
// reference that the engine's player must agree with, answer and arrays alike, and it is slow.
// Its play-outs re-score `scratch`.
#pragma once

#include <cstdint>

#include "engine/five_chess_engine.h"

namespace reference {

// How much work an answer took.
struct Work {
  long long lineScorings = 0;
  int candidates = 0;
  int playOutSteps = 0;
};

char CellChar(int value, int flag, int side);
void ScoreCellLine(const std::int8_t* cells, int x, int y, int side, ScoreGrid& grid, int direction, int flag,
                   Work* work = nullptr);
bool IsBetterCell(BoardCell cell, BoardCell reference, const ScoreGrid& grid);
BoardCell BestCell(const ScoreGrid& grid);

// ChooseMove on the engine's fields (board, gridA, gridB, verdicts, scratch, depth).
BoardCell ChooseMove(FiveChessEngine& engine, std::uint8_t side, Work* work = nullptr);

}  // namespace reference
