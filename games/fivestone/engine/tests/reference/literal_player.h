// The computer player's steps exactly as they stand: letters as text, windows as strings
// compared with the pattern texts, every grid rebuilt in full at every step. It is the
// reference that the engine's player must agree with, answer and arrays alike, and it is slow.
// Its play-outs re-score `scratch`.
#pragma once

#include <cstdint>
#include <memory>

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

// The steps score every line of the board at every play-out step, although a step changes
// four lines. A line's scores depend on nothing but its cells, so a memo can hand back the
// scores of a line it has seen, computed by the same literal steps: the results are the same,
// only faster, which thousands of self-play games need.
class LineMemo {
 public:
  LineMemo();
  ~LineMemo();
  // The scores of one line for one pass, 255 where none; computes them on a miss.
  const std::uint8_t* Scores(const std::int8_t* cells, int direction, int line, int side, int flag, Work* work);

 private:
  struct Entry;
  std::unique_ptr<Entry[]> entries_;
};

// ThreatSearch and SimulateThreat on the engine's fields as they stand.
BoardCell ThreatSearch(FiveChessEngine& engine, int side, Work* work = nullptr, LineMemo* memo = nullptr);
void SimulateThreat(FiveChessEngine& engine, BoardCell candidate, int side, Work* work = nullptr,
                    LineMemo* memo = nullptr);

// ChooseMove on the engine's fields (board, gridA, gridB, verdicts, scratch, depth).
BoardCell ChooseMove(FiveChessEngine& engine, std::uint8_t side, Work* work = nullptr, LineMemo* memo = nullptr);

}  // namespace reference
