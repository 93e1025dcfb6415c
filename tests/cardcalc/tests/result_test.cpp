// Finished games: a win and a loss by the calculated expression, their boxes and numbered
// rows; the exit spot's edges; the build's texts.
#include <algorithm>

#include "cardcalc_scenario.h"

namespace cardcalc_scenario {
namespace {

using ResultTest = CardcalcScenario;

TEST_P(ResultTest, AWinAndALossAddNumberedRowsAfterTheirBoxes) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint64_t mark = Mark();
  for (bool win : {true, false, false}) {
    StartRound();
    const std::u16string text = SkipToExpression(win);
    ASSERT_FALSE(text.empty()) << "no deal with an expression for " << (win ? "a win" : "a loss");
    TypeKeys(text);
    EXPECT_EQ(Expression(), text);
    const std::uint64_t before = Mark();
    TapButton(build().calculate);
    ASSERT_TRUE(WaitBox(BoxText(win ? build().succeed : build().failure), before));
    AnswerBox();
    EXPECT_EQ(BarFill(), 0) << "the game did not end";
    EXPECT_EQ(Expression(), text) << "the edit keeps the expression until the next deal";
  }
  EXPECT_EQ(Boxes(mark), (std::vector<std::string>{BoxText(build().succeed), BoxText(build().failure),
                                                    BoxText(build().failure)}));
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Numbers 1, 2 and 3; the two lost games show the same result text, the won one another.
  EXPECT_NE(rows[0].number, rows[1].number);
  EXPECT_NE(rows[1].number, rows[2].number);
  EXPECT_NE(rows[0].number, rows[2].number);
  EXPECT_EQ(rows[1].result, rows[2].result);
  EXPECT_NE(rows[0].result, rows[1].result);
}

TEST_P(ResultTest, IntegerDivisionLosesTheGameOfEightEightThreeThree) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  if (!KeyReachable(u'8')) GTEST_SKIP() << "the key \"8\" lies below the screen in this build's layout";
  // A deal fixed by its tick count: the clock is moved on to it.
  const std::uint32_t now = DeviceNow();
  ASSERT_TRUE(device_.AdvanceClock(TickDealing({8, 8, 3, 3}, now + 1) - now));
  StartRound();
  const Deal cards = CardsOnScreen();
  std::array<int, 4> values{cards[0].value, cards[1].value, cards[2].value, cards[3].value};
  std::sort(values.begin(), values.end());
  ASSERT_EQ(values, (std::array<int, 4>{3, 3, 8, 8}));
  // 8/3 is 2, so the expression that makes 24 in real numbers gives 8.
  TypeKeys(u"8/(3-8/3)");
  const std::uint64_t mark = Mark();
  TapButton(build().calculate);
  ASSERT_TRUE(WaitBox(BoxText(build().failure), mark));
  AnswerBox();
  EXPECT_EQ(Boxes(mark), std::vector<std::string>{BoxText(build().failure)});
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_P(ResultTest, OnlyAReleaseRightOf750AndAbove40EndsTheGame) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  StartRound();
  for (const auto& [x, y] : {std::pair{750, 39}, std::pair{751, 40}, std::pair{799, 100}, std::pair{400, 10}}) {
    Tap(x, y);
    EXPECT_TRUE(GameRuns()) << "a release at " << x << ", " << y << " ended the game";
  }
  ASSERT_TRUE(device_.Tap(751, 39));
  EXPECT_TRUE(WaitGameExit()) << "the game goes on after a release at 751, 39";
  EXPECT_TRUE(device_.WaitGone(u"Dialog"));
}

TEST_P(ResultTest, TheBuildsTextsAreOnItsControls) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(device_.FindWindow(u"Dialog"));
  EXPECT_EQ(device_.FindWindow(u"Dialog")->title, u"24 Points");
  for (const std::u16string& caption : {build().start, build().calculate, build().skip})
    EXPECT_FALSE(Control(u"BUTTON", caption).empty()) << "no button " << std::string(caption.begin(), caption.end());
  EXPECT_FALSE(Control(u"STATIC", build().label).empty());
  EXPECT_FALSE(Control(u"COMBOBOX", build().level).empty()) << "not the starting level";
  // The screen shows the captions: the start button's face holds the text's pixels.
  const Area start = Control(u"BUTTON", build().start);
  const std::uint32_t face = device_.Pixel(start.left + 4, (start.top + start.bottom) / 2);
  int ink = 0;
  for (int y = start.top + 4; y < start.bottom - 4; ++y)
    for (int x = start.left + 4; x < start.right - 4; ++x) ink += device_.Pixel(x, y) != face;
  EXPECT_GT(ink, 40);
}

INSTANTIATE_TEST_SUITE_P(Builds, ResultTest, ::testing::Values(&kEnglish, &kChinese),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace cardcalc_scenario
