// The computer player on small positions whose scores and answers can be worked by hand.
#include <gtest/gtest.h>

#include "reference/boards.h"
#include "reference/literal_player.h"

namespace {

using reference::NewEngine;
using reference::Put;

std::uint8_t Score(const FiveChessEngine& engine, int x, int y, int d) { return engine.gridB[(x * 15 + y) * 4 + d]; }

// The fast answer, checked against the literal steps on a copy: answer and arrays.
BoardCell Answer(FiveChessEngine& engine) {
  FiveChessEngine literal = engine;
  const BoardCell answer = engine.ChooseMove(0);
  EXPECT_EQ(answer, reference::ChooseMove(literal, 0));
  EXPECT_EQ(engine.gridB, literal.gridB);
  EXPECT_EQ(engine.gridA, literal.gridA);
  EXPECT_EQ(engine.verdicts, literal.verdicts);
  EXPECT_EQ(engine.scratch, literal.scratch);
  EXPECT_EQ(engine.depth, 20);
  return answer;
}

TEST(WorkedPositions, FirstStoneInTheMiddle) {
  FiveChessEngine engine = NewEngine();
  Put(engine, {{7, 7}}, 2);
  EXPECT_EQ(Answer(engine), (BoardCell{6, 6}));
  // The eight neighbours score "00B0" on the line through the stone, nothing else does.
  ScoreGrid expected;
  expected.fill(255);
  for (int d = 0; d < 4; ++d) {
    for (int k : {-1, 1}) {
      const int dx = d == 1 ? 0 : 1, dy = d == 0 ? 0 : d == 3 ? -1 : 1;
      expected[((7 + k * dx) * 15 + 7 + k * dy) * 4 + d] = 47;
    }
  }
  EXPECT_EQ(engine.gridB, expected);
  // Every neighbour was tried and played out to the full depth.
  for (int cell = 0; cell < 225; ++cell) {
    const int x = cell / 15, y = cell % 15;
    const bool neighbour = (x != 7 || y != 7) && x >= 6 && x <= 8 && y >= 6 && y <= 8;
    EXPECT_EQ(engine.verdicts[cell], neighbour ? 3 : 0) << x << "," << y;
  }
}

TEST(WorkedPositions, TwoOpenFoursTheDevicesCompletesItsFive) {
  FiveChessEngine engine = NewEngine();
  Put(engine, {{3, 2}, {4, 2}, {5, 2}, {6, 2}}, 1);
  Put(engine, {{3, 9}, {4, 9}, {5, 9}, {6, 9}}, 2);
  EXPECT_EQ(Answer(engine), (BoardCell{7, 2}));
  EXPECT_EQ(Score(engine, 2, 2, 0), 6);
  EXPECT_EQ(Score(engine, 7, 2, 0), 6);
  EXPECT_EQ(Score(engine, 2, 9, 0), 15);
  EXPECT_EQ(Score(engine, 7, 9, 0), 15);
}

TEST(WorkedPositions, SplitFourIsFilled) {
  FiveChessEngine engine = NewEngine();
  Put(engine, {{3, 4}, {4, 4}, {6, 4}, {7, 4}}, 1);
  EXPECT_EQ(Answer(engine), (BoardCell{5, 4}));
  EXPECT_EQ(Score(engine, 5, 4, 0), 8);
}

TEST(WorkedPositions, TheOpponentsPatternOverwritesTheSidesOwn) {
  FiveChessEngine engine = NewEngine();
  Put(engine, {{2, 5}, {3, 5}, {4, 5}}, 1);
  Put(engine, {{6, 5}, {7, 5}, {8, 5}}, 2);
  EXPECT_EQ(Answer(engine), (BoardCell{1, 5}));
  EXPECT_EQ(Score(engine, 5, 5, 0), 27);
  EXPECT_EQ(Score(engine, 1, 5, 0), 25);
  int tried = 0;
  for (std::uint8_t verdict : engine.verdicts) {
    EXPECT_TRUE(verdict == 0 || verdict == 3);
    tried += verdict == 3;
  }
  EXPECT_GT(tried, 0);
}

TEST(WorkedPositions, AStoneTwoCellsAwayScoresNothingOnItsLine) {
  for (int value : {1, 2}) {
    FiveChessEngine engine = NewEngine();
    Put(engine, {{7, 7}}, value);
    Answer(engine);
    for (int d = 0; d < 4; ++d) {
      const int dx = d == 1 ? 0 : 1, dy = d == 0 ? 0 : d == 3 ? -1 : 1;
      EXPECT_EQ(Score(engine, 7 + 2 * dx, 7 + 2 * dy, d), 255) << "direction " << d;
      EXPECT_EQ(Score(engine, 7 - 2 * dx, 7 - 2 * dy, d), 255) << "direction " << d;
    }
  }
}

TEST(WorkedPositions, LinesStopAtTheEdge) {
  struct Case {
    const char* what;
    std::initializer_list<BoardCell> light;
    BoardCell cell;
    int direction;
  } cases[] = {
      // Read past the top of column 1 into the bottom of column 0, four stones would score 6.
      {"no run wraps into the next column", {{1, 0}, {1, 1}, {1, 2}, {0, 14}}, {1, 3}, 1},
      // With the cells off the board read as empty, "0HHH0" would score 25.
      {"off-board cells are no letters", {{0, 0}, {1, 0}, {2, 0}}, {3, 0}, 0},
      {"nor on a diagonal", {{0, 2}, {1, 1}}, {2, 0}, 3},
  };
  for (const Case& c : cases) {
    FiveChessEngine engine = NewEngine();
    Put(engine, c.light, 1);
    Answer(engine);
    EXPECT_EQ(Score(engine, c.cell.x, c.cell.y, c.direction), 255) << c.what;
  }
}

TEST(WorkedPositions, NoCandidateBeatsTheFirstReference) {
  // Only (0, 1) and (0, 5) score, "0HHH0" on their column, and neither beats (0, 1): no
  // candidate is tried and the fallback takes (0, 1), the first cell better than (0, 0).
  FiveChessEngine engine = NewEngine();
  Put(engine, {{0, 2}, {0, 3}, {0, 4}}, 1);
  EXPECT_EQ(Answer(engine), (BoardCell{0, 1}));
  EXPECT_EQ(Score(engine, 0, 1, 1), 25);
  EXPECT_EQ(Score(engine, 0, 5, 1), 25);
  for (std::uint8_t verdict : engine.verdicts) EXPECT_EQ(verdict, 0);
}

TEST(WorkedPositions, NothingScoresAnywhere) {
  // Nothing scores anywhere: no candidate beats (0, 1), no cell beats (0, 0), so the answer is
  // (7, 7) even when it is taken.
  FiveChessEngine engine = NewEngine();
  EXPECT_EQ(Answer(engine), (BoardCell{7, 7}));
  for (int cell = 0; cell < 225; ++cell) engine.board[cell] = static_cast<std::int8_t>(1 + (cell / 15 + cell % 15 / 2) % 2);
  EXPECT_EQ(Answer(engine), (BoardCell{7, 7}));
  EXPECT_NE(engine.board[7 * 15 + 7], 0);
}

}  // namespace
