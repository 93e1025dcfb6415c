/*
 * Checks the engine's rule for five in a row and its record of moves. The five tests set stones on
 * a board, call CheckFive for a side and a cell, and then read the winner and the line ends the
 * engine keeps as its result. Sides count from 0 while stones and winners count from 1, so side 1
 * owns the stones of value 2. The history test pushes more moves than the board has cells.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "reference/boards.h"

namespace {

using reference::NewEngine;

struct FiveCase {
  const char* what;
  std::vector<BoardCell> stones;  // dark
  BoardCell played;
  bool five;
  // The second end lies one step past the fifth stone, so it can be off the board: stones at x 10
  // to 14 end at 15.
  BoardCell first, last;  // (lineX1, lineY1) and (lineX2, lineY2)
};

TEST(CheckFive, FindsFivesThroughTheCellAndNothingElse) {
  // The board is indexed x * 15 + y, so (3, 14) and (4, 0) are neighbours in the array, 59 and 60,
  // though not on the board. The column case fails if cells are walked by index alone.
  const FiveCase cases[] = {
      {"row at the right edge", {{10, 7}, {11, 7}, {12, 7}, {13, 7}, {14, 7}}, {12, 7}, true, {10, 7}, {15, 7}},
      {"column at the top edge", {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}, {4, 0}, true, {4, 0}, {4, 5}},
      {"diagonal into the corner", {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}, {14, 14}, true, {10, 10}, {15, 15}},
      {"up and to the right", {{2, 12}, {3, 11}, {4, 10}, {5, 9}, {6, 8}}, {4, 10}, true, {2, 12}, {7, 7}},
      {"six in a row marks the first five", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {3, 3}, true, {0, 3}, {5, 3}},
      {"a column that wraps into the next one", {{3, 12}, {3, 13}, {3, 14}, {4, 0}, {4, 1}}, {3, 14}, false, {}, {}},
      {"a row that wraps into the next one", {{12, 5}, {13, 5}, {14, 5}, {0, 6}, {1, 6}}, {14, 5}, false, {}, {}},
      {"a diagonal that wraps round the corner", {{12, 12}, {13, 13}, {14, 14}, {0, 0}, {1, 1}}, {14, 14}, false, {}, {}},
      {"four and a gap", {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {10, 5}}, {8, 5}, false, {}, {}},
      {"five that does not pass the cell", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {9, 9}, false, {}, {}},
      {"eight in a row seen from its end: the line starts five cells back",
       {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}}, {7, 9}, true, {2, 9}, {7, 9}},
  };
  for (const FiveCase& c : cases) {
    FiveChessEngine engine = NewEngine();
    reference::Put(engine, {}, 0);
    for (BoardCell stone : c.stones) engine.board[stone.x * 15 + stone.y] = 2;
    ASSERT_EQ(engine.CheckFive(1, c.played.x, c.played.y), c.five) << c.what;
    // This second call comes before the winner and line are read, so the expectations below also
    // require that a check finding nothing leaves an earlier result in place.
    EXPECT_EQ(engine.CheckFive(0, c.played.x, c.played.y), false) << c.what << ": light has no stones";
    if (!c.five) {
      EXPECT_EQ(engine.winner, 0) << c.what;
      continue;
    }
    EXPECT_EQ(engine.winner, 2) << c.what;
    EXPECT_EQ((BoardCell{engine.lineX1, engine.lineY1}), c.first) << c.what;
    EXPECT_EQ((BoardCell{engine.lineX2, engine.lineY2}), c.last) << c.what;
  }
}

TEST(CheckFive, TheFirstDirectionInOrderWinsATie) {
  // A row and a column both five through (7, 7): the row, direction (1, 0), comes first.
  FiveChessEngine engine = NewEngine();
  reference::Put(engine, {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {7, 3}, {7, 4}, {7, 5}, {7, 6}}, 1);
  ASSERT_TRUE(engine.CheckFive(0, 7, 7));
  EXPECT_EQ(engine.winner, 1);
  EXPECT_EQ((BoardCell{engine.lineX1, engine.lineY1}), (BoardCell{3, 7}));
  // Had the column been found first, the ends would be (7, 3) and (7, 8).
  EXPECT_EQ((BoardCell{engine.lineX2, engine.lineY2}), (BoardCell{8, 7}));
}

TEST(CheckFive, CoordinatesFarOffTheBoardFindNothing) {
  FiveChessEngine engine = NewEngine();
  for (int x = 0; x < 15; ++x) reference::Put(engine, {{x, 0}}, 2);
  // Five steps from x = -6 reach only -1, and five back from 20 only 15, so both just miss the
  // full row. The INT_MAX and INT_MIN cells would overflow if steps were added to them without a
  // check.
  for (BoardCell cell : {BoardCell{-6, 0}, BoardCell{20, 0}, BoardCell{INT_MAX, 0}, BoardCell{INT_MIN, INT_MIN},
                         BoardCell{INT_MAX, INT_MAX}, BoardCell{-3, -1}}) {
    EXPECT_FALSE(engine.CheckFive(1, cell.x, cell.y)) << cell.x << "," << cell.y;
  }
  // A cell just off the board still sees the stones within five cells of it.
  EXPECT_TRUE(engine.CheckFive(1, -1, 0));
}

TEST(History, RecordsInOrderOfPlayAndStopsAtTheBoardsSize) {
  FiveChessEngine engine = NewEngine();
  EXPECT_FALSE(engine.HasHistory());
  engine.PushHistory(3, 4, 1);
  engine.PushHistory(5, 6, 0);
  EXPECT_TRUE(engine.HasHistory());
  ASSERT_EQ(engine.historyCount, 2);
  EXPECT_EQ(engine.history[0].used, 1);
  EXPECT_EQ(engine.history[0].side, 1);
  EXPECT_EQ((BoardCell{engine.history[0].x, engine.history[0].y}), (BoardCell{3, 4}));
  EXPECT_EQ(engine.history[1].side, 0);
  EXPECT_EQ((BoardCell{engine.history[1].x, engine.history[1].y}), (BoardCell{5, 6}));
  // Together with the two moves above this makes 230 pushes, five more than the 225 cells. Push
  // 224 has x = 14 and the last one, 229, has x = 4, so the final check shows that late moves are
  // dropped and do not overwrite the last entry.
  for (int i = 2; i < 230; ++i) engine.PushHistory(i % 15, i / 15, 1);
  EXPECT_EQ(engine.historyCount, 225);
  EXPECT_EQ(engine.history[224].x, 224 % 15);
}

}  // namespace
