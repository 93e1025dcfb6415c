// Building and reading the score grids: the letters, one line scoring, a whole grid, and the
// comparison of cells by their sorted scores.
#include "engine/five_chess_engine.h"
#include "engine/line_tables.h"
#include "engine/score_board.h"

using namespace fivestone;

namespace {

// The eight cells from (x, y) in the step (dx, dy), the nearest lowest, or with
// nearestHighest the nearest in the highest two bits.
SideCode SideCells(const std::array<std::int8_t, kCells>& cells, int x, int y, int dx, int dy, bool nearestHighest) {
  SideCode code = 0;
  for (int i = 1; i <= 8; ++i) {
    const int cx = x + i * dx, cy = y + i * dy;
    const std::uint32_t cell = OnBoard(cx, cy) ? static_cast<std::uint32_t>(cells[CellIndex(cx, cy)]) & 3 : kOffBoard;
    code = static_cast<SideCode>(code | cell << (2 * (nearestHighest ? 8 - i : i - 1)));
  }
  return code;
}

}  // namespace

char FiveChessEngine::CellChar(std::int8_t value, int flag, std::uint8_t side) {
  if (value == 0) return '0';
  const bool own = value == side + 1;
  return (own == (flag != 0)) ? 'H' : 'B';
}

void FiveChessEngine::ClearScoreGrid(ScoreGrid& grid) { grid.fill(kNoScore); }

void FiveChessEngine::ScoreCellLine(std::int32_t x, std::int32_t y, std::uint8_t side, ScoreGrid& grid,
                                    int direction, int flag) const {
  if (!OnBoard(x, y) || direction < 0 || direction >= kDirections || board[CellIndex(x, y)] != 0) return;
  const LineTables& tables = Tables();
  const int dx = kDx[direction], dy = kDy[direction];
  const int slot = SlotIndex(tables, SideCells(board, x, y, -dx, -dy, true), SideCells(board, x, y, dx, dy, false));
  const std::uint8_t score = tables.pass[slot][side & 1][flag != 0];
  if (score != kNoScore) grid[CellIndex(x, y) * kDirections + direction] = score;
}

void FiveChessEngine::ScoreAllCells(std::uint8_t side, ScoreGrid& grid, int flag) const {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (board[CellIndex(x, y)] != 0) continue;
      for (int d = 0; d < kDirections; ++d) ScoreCellLine(x, y, side, grid, d, flag);
    }
  }
}

bool FiveChessEngine::IsBetterCell(BoardCell cell, BoardCell reference, const ScoreGrid& grid) {
  return SortedKey(&grid[CellIndex(cell.x, cell.y) * kDirections]) <
         SortedKey(&grid[CellIndex(reference.x, reference.y) * kDirections]);
}

BoardCell FiveChessEngine::BestCell(const ScoreGrid& grid) {
  BoardCell reference{0, 0};
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (IsBetterCell({x, y}, reference, grid)) reference = {x, y};
    }
  }
  return reference;
}
