// The close spot at the title strip's right end: a release there ends the game, a press does
// nothing, and a release just beside it is an ordinary one.
#include <gtest/gtest.h>

#include "fivestone_scenario.h"

namespace fivestone_scenario {
namespace {

struct Point {
  int x, y;
};

using CloseSpotTest = FivestoneScenario;

TEST_F(CloseSpotTest, OnlyAReleaseInsideTheSpotEndsTheGame) {
  ASSERT_NO_FATAL_FAILURE(Press(780, 20));
  EXPECT_TRUE(GameRuns()) << "a press in the spot";
  EXPECT_FALSE(UndoEnabled()) << "a press in the spot is off the board";
  for (const Point c : {Point{764, 20}, Point{780, 41}}) {
    ASSERT_NO_FATAL_FAILURE(Press(c.x, c.y));
    ASSERT_NO_FATAL_FAILURE(Release(c.x, c.y));
    EXPECT_TRUE(GameRuns()) << "a release at " << c.x << "," << c.y;
  }
  ASSERT_NO_FATAL_FAILURE(Press(780, 20));
  ASSERT_TRUE(device_.Release(780, 20));
  EXPECT_EQ(device_.WaitExit(game_), std::optional<std::uint32_t>(0));
  EXPECT_TRUE(device_.WaitGone(kWindowClass));
}

TEST_F(CloseSpotTest, TheSpotsCornersAreIn) {
  bool first = true;
  for (const Point p : {Point{765, 0}, Point{799, 40}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    if (!first) {
      ASSERT_NO_FATAL_FAILURE(StartGame());
    }
    first = false;
    ASSERT_TRUE(device_.Release(p.x, p.y));
    EXPECT_EQ(device_.WaitExit(game_), std::optional<std::uint32_t>(0));
  }
}

}  // namespace
}  // namespace fivestone_scenario
