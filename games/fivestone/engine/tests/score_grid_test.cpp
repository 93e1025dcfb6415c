/*
 * Compares the engine's cell scoring and cell ranking with the literal steps on seeded random
 * input, and pins the corner cases with small hand-made boards and grids. Lower scores are
 * stronger, and 255 stands for no score.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "reference/boards.h"
#include "reference/literal_player.h"
#include "reference/random_boards.h"

namespace {

// Stone value 1 belongs to side 0 and value 2 to side 1. With flag 1 the given side's own stones
// read H; with flag 0 the other side's do. Side 0's grid is built from the calls (side 0, flag 1)
// and (side 1, flag 0), and value 1 reads H in both.
TEST(CellChar, LettersMarkTheStonesOfTheSideWhoseGridIsBuilt) {
  const struct {
    int value, flag, side;
    char letter;
  } cases[] = {
      {0, 1, 0, '0'}, {0, 0, 1, '0'}, {1, 1, 0, 'H'}, {2, 1, 0, 'B'}, {2, 1, 1, 'H'},
      {1, 1, 1, 'B'}, {1, 0, 0, 'B'}, {2, 0, 0, 'H'}, {2, 0, 1, 'B'}, {1, 0, 1, 'H'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FiveChessEngine::CellChar(static_cast<std::int8_t>(c.value), c.flag, static_cast<std::uint8_t>(c.side)),
              c.letter)
        << c.value << " " << c.flag << " " << c.side;
  }
}

TEST(ScoreCellLine, EverySlotOfRandomBoardsScoresAsTheLiteralSteps) {
  std::mt19937 random(7);
  FiveChessEngine engine = reference::NewEngine();
  for (int board = 0; board < 120; ++board) {
    // The chance of a stone runs from 0.05 to 0.95 over twelve boards, so sparse and crowded lines
    // both occur.
    reference::RandomBoard(random, 0.05 + 0.9 * (board % 12) / 11.0, engine.board);
    for (int side = 0; side < 2; ++side) {
      for (int flag = 0; flag < 2; ++flag) {
        // A slot without a score keeps what it held.
        ScoreGrid fast, literal;
        fast.fill(77);
        literal.fill(77);
        engine.ScoreAllCells(static_cast<std::uint8_t>(side), fast, flag);
        for (int x = 0; x < 15; ++x) {
          for (int y = 0; y < 15; ++y) {
            for (int d = 0; d < 4; ++d) reference::ScoreCellLine(engine.board.data(), x, y, side, literal, d, flag);
          }
        }
        ASSERT_EQ(fast, literal) << "side " << side << " flag " << flag << "\n" << reference::BoardText(engine);
      }
    }
  }
}

TEST(ScoreCellLine, CellsOffTheBoardAndUnknownDirectionsScoreNothing) {
  FiveChessEngine engine = reference::NewEngine();
  reference::Put(engine, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1);
  ScoreGrid grid;
  grid.fill(255);
  // For the last cell x * 15 would overflow an int, so the range has to be tested before an index
  // is formed.
  for (BoardCell cell : {BoardCell{-1, 0}, BoardCell{15, 0}, BoardCell{4, -1}, BoardCell{INT_MAX, INT_MIN}}) {
    for (int d = 0; d < 4; ++d) engine.ScoreCellLine(cell.x, cell.y, 0, grid, d, 1);
  }
  for (int d : {-1, 4, 1000}) engine.ScoreCellLine(5, 0, 0, grid, d, 1);
  for (std::uint8_t slot : grid) EXPECT_EQ(slot, 255);
  // The same cell does score in direction 0, so the slots above did not stay at 255 for want of a
  // pattern.
  engine.ScoreCellLine(5, 0, 0, grid, 0, 1);
  EXPECT_EQ(grid[(5 * 15 + 0) * 4], 6);  // "0HHHH0"
}

TEST(BestCell, SortedScoresCompareFromTheLowest) {
  ScoreGrid grid;
  grid.fill(255);
  const auto set = [&](BoardCell cell, std::array<int, 4> scores) {
    for (int d = 0; d < 4; ++d) grid[(cell.x * 15 + cell.y) * 4 + d] = static_cast<std::uint8_t>(scores[d]);
  };
  set({3, 3}, {255, 40, 255, 30});
  set({4, 4}, {30, 255, 40, 255});  // the same scores in other directions
  set({5, 5}, {30, 41, 255, 255});
  set({6, 6}, {30, 40, 255, 200});
  EXPECT_FALSE(FiveChessEngine::IsBetterCell({3, 3}, {4, 4}, grid));
  EXPECT_FALSE(FiveChessEngine::IsBetterCell({4, 4}, {3, 3}, grid));
  EXPECT_TRUE(FiveChessEngine::IsBetterCell({3, 3}, {5, 5}, grid));
  EXPECT_TRUE(FiveChessEngine::IsBetterCell({6, 6}, {3, 3}, grid));
  EXPECT_FALSE(FiveChessEngine::IsBetterCell({0, 0}, {0, 1}, grid));
  EXPECT_EQ(FiveChessEngine::BestCell(grid), (BoardCell{6, 6}));
  set({6, 6}, {255, 255, 255, 255});
  EXPECT_EQ(FiveChessEngine::BestCell(grid), (BoardCell{3, 3})) << "the first of equal cells";
  grid.fill(255);
  // With no score on the grid no cell beats another, so the first cell is returned.
  EXPECT_EQ(FiveChessEngine::BestCell(grid), (BoardCell{0, 0}));
  set({0, 0}, {50, 255, 255, 255});
  set({9, 9}, {50, 255, 255, 255});
  EXPECT_EQ(FiveChessEngine::BestCell(grid), (BoardCell{0, 0}));
}

TEST(BestCell, RandomGridsAgreeWithTheLiteralSteps) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    ScoreGrid grid;
    // Few distinct scores, so that ties are common.
    for (auto& slot : grid) slot = static_cast<std::uint8_t>(random() % 3 == 0 ? 20 + random() % 4 : 255);
    ASSERT_EQ(FiveChessEngine::BestCell(grid), reference::BestCell(grid));
    // Pairs are compared directly too, because a wrong comparison need not change which cell wins
    // the grid.
    for (int pair = 0; pair < 20; ++pair) {
      const BoardCell a{static_cast<int>(random() % 15), static_cast<int>(random() % 15)};
      const BoardCell b{static_cast<int>(random() % 15), static_cast<int>(random() % 15)};
      ASSERT_EQ(FiveChessEngine::IsBetterCell(a, b, grid), reference::IsBetterCell(a, b, grid));
    }
  }
}

}  // namespace
