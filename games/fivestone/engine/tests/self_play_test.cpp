// The computer player against the literal steps on every position of self-play games and on
// positions searched for being slow.
#include <gtest/gtest.h>

#include "reference/boards.h"
#include "reference/difference.h"
#include "reference/self_play.h"
#include "reference/slow_search.h"

namespace {

constexpr int kShards = 40;
constexpr int kGamesPerShard = 50;

class SelfPlayGames : public testing::TestWithParam<int> {};

TEST_P(SelfPlayGames, EveryAnswerAndArrayIsTheLiteralStepsOnes) {
  reference::LineMemo memo;
  int positions = 0;
  for (int game = 0; game < kGamesPerShard; ++game) {
    // Shards take adjoining runs of seeds: shard 0 plays 1 to 50 and shard 39 plays 1951 to 2000,
    // so no seed is played twice.
    const std::uint32_t seed = static_cast<std::uint32_t>(GetParam() * kGamesPerShard + game + 1);
    bool differed = false;
    reference::PlaySelfPlayGame(seed, [&](FiveChessEngine& engine) {
      BoardCell answer;
      // Taken before the call, which gets the engine itself, so that a failure shows the position
      // as it was asked.
      const std::string before = reference::BoardText(engine);
      const std::string difference = reference::DifferenceFromLiteral(engine, 0, answer, &memo);
      // One failure is reported per game, though its remaining positions are still compared and
      // counted.
      if (!difference.empty() && !differed) {
        ADD_FAILURE() << "game " << seed << ", move " << engine.historyCount << ":" << difference << "\n" << before;
        differed = true;
      }
      ++positions;
      return answer;
    });
  }
  // Every game has at least one answer.
  EXPECT_GE(positions, kGamesPerShard);
}

// Range leaves out its end, so the parameters are 0 to 39.
INSTANTIATE_TEST_SUITE_P(Seeds, SelfPlayGames, testing::Range(0, kShards));

TEST(SlowPositions, AnswersAndArraysAreTheLiteralStepsOnes) {
  reference::LineMemo memo;
  for (FiveChessEngine& position : reference::SlowPositions(1, 3, 250)) {
    BoardCell answer;
    const std::string before = reference::BoardText(position);
    EXPECT_EQ(reference::DifferenceFromLiteral(position, 0, answer, &memo), "") << before;
  }
}

TEST(LineMemo, ChangesNoResultOfTheLiteralSteps) {
  // The memo lives through both games, so later positions can meet lines stored by earlier ones,
  // and an entry handed back for the wrong line would show.
  reference::LineMemo memo;
  int compared = 0;
  for (std::uint32_t seed : {5u, 6u}) {
    reference::PlaySelfPlayGame(seed, [&](FiveChessEngine& engine) {
      // Two copies, so that both runs start from the same arrays and neither sees what the other
      // left.
      FiveChessEngine plain = engine, remembered = engine;
      const BoardCell a = reference::ChooseMove(plain, 0), b = reference::ChooseMove(remembered, 0, nullptr, &memo);
      EXPECT_EQ(a, b);
      EXPECT_EQ(reference::DifferentArrays(plain, remembered), "");
      ++compared;
      return a;
    });
  }
  EXPECT_GT(compared, 2);
}

}  // namespace
