// ThreatSearch and SimulateThreat called on their own, for either side, as the window's
// engine may call them: the same answers and arrays as the literal steps.
#include <gtest/gtest.h>

#include "reference/difference.h"
#include "reference/self_play.h"

namespace {

TEST(ThreatSearch, OnItsOwnForEitherSideAsTheLiteralSteps) {
  int searched = 0;
  reference::PlaySelfPlayGame(21, [&](FiveChessEngine& engine) {
    for (std::uint8_t side : {0, 1}) {
      FiveChessEngine fast = engine;
      fast.ClearScoreGrid(fast.gridB);
      fast.ScoreAllCells(side, fast.gridB, 1);
      fast.ScoreAllCells(static_cast<std::uint8_t>(side ^ 1), fast.gridB, 0);
      fast.depth = 20;
      FiveChessEngine literal = fast;
      EXPECT_EQ(fast.ThreatSearch(side), reference::ThreatSearch(literal, side));
      EXPECT_EQ(reference::DifferentArrays(fast, literal), "");

      // A play-out from the strongest cell, on the copy of the board the caller made, which
      // here holds one more stone than the board.
      const BoardCell candidate = FiveChessEngine::BestCell(fast.gridB);
      fast.scratch = fast.board;
      for (int cell = 112; cell < 225; ++cell) {
        if (fast.scratch[cell] == 0 && cell != candidate.x * 15 + candidate.y) {
          fast.scratch[cell] = 2;
          break;
        }
      }
      literal.scratch = fast.scratch;
      fast.SimulateThreat(candidate, side);
      reference::SimulateThreat(literal, candidate, side);
      EXPECT_EQ(reference::DifferentArrays(fast, literal), "");
      ++searched;
    }
    return engine.ChooseMove(0);
  });
  EXPECT_GT(searched, 4);
}

TEST(ChooseMove, ForTheDarkSideAsTheLiteralSteps) {
  int answered = 0;
  reference::PlaySelfPlayGame(22, [&](FiveChessEngine& engine) {
    FiveChessEngine dark = engine;
    BoardCell answer;
    EXPECT_EQ(reference::DifferenceFromLiteral(dark, 1, answer), "");
    ++answered;
    return engine.ChooseMove(0);
  });
  EXPECT_GT(answered, 2);
}

}  // namespace
