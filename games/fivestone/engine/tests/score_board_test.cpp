/*
 * Checks a ScoreBoard kept up to date by Place in two stages. After each single change its grids
 * and best cells must match a board built afresh from the same cells. After each round of 60
 * changes its grids must also match the literal steps, so an error common to both boards is caught
 * as well.
 */
#include "engine/score_board.h"

#include <gtest/gtest.h>

#include <random>

#include "reference/boards.h"
#include "reference/literal_player.h"
#include "reference/random_boards.h"

namespace {

using fivestone::ScoreBoard;

// Both passes of the literal steps on the cells, for `side` to move.
ScoreGrid LiteralGrid(const std::array<std::int8_t, 225>& cells, int side) {
  // The opponent's pass has to come second: it writes over slots that the side's own pass filled.
  ScoreGrid grid;
  grid.fill(255);
  for (int pass = 0; pass < 2; ++pass) {
    for (int x = 0; x < 15; ++x) {
      for (int y = 0; y < 15; ++y) {
        for (int d = 0; d < 4; ++d) reference::ScoreCellLine(cells.data(), x, y, pass ? 1 - side : side, grid, d, pass ? 0 : 1);
      }
    }
  }
  return grid;
}

TEST(ScoreBoard, AfterEveryChangeItHoldsWhatAFreshScoringGives) {
  std::mt19937 random(3);
  std::array<std::int8_t, 225> cells;
  for (int round = 0; round < 40; ++round) {
    reference::RandomBoard(random, 0.1 * (round % 8), cells);
    ScoreBoard board(cells.data());
    // Stones placed, recoloured, placed again and taken away, near each other and anywhere.
    int cell = static_cast<int>(random() % 225);
    for (int change = 0; change < 60; ++change) {
      // The near move shifts by -16 to 16, enough to reach a diagonal neighbour at 15 + 1; adding
      // 225 keeps the sum from going negative, as in 3 + 225 - 16 = 212.
      cell = random() % 2 ? static_cast<int>(random() % 225) : (cell + 225 + static_cast<int>(random() % 33) - 16) % 225;
      const int value = static_cast<int>(random() % 3);
      cells[cell] = static_cast<std::int8_t>(value);
      board.Place(cell, value);
      const ScoreBoard fresh(cells.data());
      for (int side = 0; side < 2; ++side) {
        ScoreGrid kept, rebuilt;
        board.CopyGrid(side, kept);
        fresh.CopyGrid(side, rebuilt);
        ASSERT_EQ(kept, rebuilt) << "round " << round << " change " << change << " side " << side;
        const BoardCell best = reference::BestCell(kept);
        ASSERT_EQ(board.Best(side), best.x * 15 + best.y);
      }
    }
    for (int side = 0; side < 2; ++side) {
      ScoreGrid kept;
      board.CopyGrid(side, kept);
      ASSERT_EQ(kept, LiteralGrid(cells, side)) << "round " << round;
    }
  }
}

}  // namespace
