// The count-down on the held virtual clock: its eleven steps at the level each build starts
// with (77 s "Midding", 55 s "困难"), its steps under a check message's box, and its end under
// an open result box.
#include "cardcalc_scenario.h"

namespace cardcalc_scenario {
namespace {

using CountDownTest = CardcalcScenario;

TEST_P(CountDownTest, ElevenStepsEndTheGameAsLost) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint64_t mark = Mark();
  const std::uint32_t dealt = DeviceNow();
  StartRound();
  const std::uint32_t period = build().period_ms;
  // 1, 11, 21, ..., 91 and 100: each step at its period and not a millisecond before.
  std::vector<int> fills{BarFill()};
  for (std::uint32_t step = 1; step <= 10; ++step) {
    ASSERT_TRUE(device_.AdvanceClock(period - 1));
    EXPECT_EQ(BarFill(), fills.back()) << "step " << step << " came early";
    ASSERT_TRUE(device_.AdvanceClock(1));
    fills.push_back(BarFill());
    EXPECT_GT(fills.back(), fills[step - 1]) << "step " << step << " did not raise the bar";
  }
  ASSERT_TRUE(device_.AdvanceClock(period - 1));
  EXPECT_TRUE(Boxes(mark).empty()) << "the game ended before its eleventh step";
  ASSERT_TRUE(device_.AdvanceClock(1));
  // The eleventh step finds the bar full and ends the game.
  const std::optional<std::uint32_t> lost = WaitBox(BoxText(build().failure), mark);
  ASSERT_TRUE(lost) << "no box at the eleventh step";
  EXPECT_EQ(*lost - dealt, 11 * period);
  AnswerBox();
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(BarFill(), 0);
  EXPECT_EQ(Boxes(mark), std::vector<std::string>{BoxText(build().failure)});
  // The game is over: CALCULATE does nothing and no further step comes.
  TapButton(build().calculate);
  ASSERT_TRUE(device_.AdvanceClock(3 * period));
  EXPECT_EQ(BarFill(), 0);
  EXPECT_EQ(Boxes(mark).size(), 1u);
}

TEST_P(CountDownTest, ACheckMessageLeavesTheCountDownRunning) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t dealt = DeviceNow();
  StartRound();
  const std::uint64_t mark = Mark();
  TypeKeys(u"1+");
  TapButton(build().calculate);
  ASSERT_TRUE(WaitBox("MessageBox [24 Point] ", mark)) << "no check message";
  // The box stays open: the steps go on in its loop until the game ends by time.
  ASSERT_TRUE(device_.AdvanceClock(11 * build().period_ms));
  const std::optional<std::uint32_t> lost = WaitBox(BoxText(build().failure), mark);
  ASSERT_TRUE(lost) << "the count-down stopped under the check message";
  EXPECT_EQ(*lost - dealt, 11 * build().period_ms);
  EXPECT_EQ(OpenBoxes(), 2);
  AnswerBox();
  AnswerBox();
  EXPECT_EQ(OpenBoxes(), 0);
  const std::vector<std::string> boxes = Boxes(mark);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].rfind("MessageBox [24 Point] ", 0), 0u) << boxes[0];
  EXPECT_GT(boxes[0].size(), std::string("MessageBox [24 Point] ").size());
  EXPECT_EQ(boxes[1], BoxText(build().failure));
  EXPECT_EQ(Rows().size(), 1u) << "a check message adds no row";
}

TEST_P(CountDownTest, TheCountDownEndingUnderAnOpenResultBoxPutsItsRowSecond) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  std::uint32_t dealt = DeviceNow();
  StartRound();
  const std::u16string win = SkipToExpression(true, &dealt);
  ASSERT_FALSE(win.empty()) << "no deal with a winning expression";
  TypeKeys(win);
  const std::uint64_t mark = Mark();
  // CALCULATE between the tenth step, which fills the bar, and the eleventh.
  const std::uint32_t period = build().period_ms;
  ASSERT_TRUE(device_.AdvanceClock(dealt + 10 * period - DeviceNow()));
  TapButton(build().calculate);
  ASSERT_TRUE(WaitBox(BoxText(build().succeed), mark));
  ASSERT_TRUE(device_.AdvanceClock(period));
  const std::optional<std::uint32_t> lost = WaitBox(BoxText(build().failure), mark);
  ASSERT_TRUE(lost) << "the count-down did not end under the box";
  EXPECT_EQ(*lost - dealt, 11 * period);
  EXPECT_EQ(Boxes(mark), (std::vector<std::string>{BoxText(build().succeed), BoxText(build().failure)}));
  AnswerBox();  // the count-down's box, in front: its row comes at once
  AnswerBox();  // the result's box: its row goes where the list ended when it opened
  EXPECT_EQ(OpenBoxes(), 0);
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, rows[1].number) << "both rows took the number 1";
  EXPECT_NE(rows[0].result, rows[1].result);

  // A game lost next shows the count-down's result text in its row, and the number 3.
  StartRound();
  const std::u16string loss = SkipToExpression(false);
  ASSERT_FALSE(loss.empty());
  TypeKeys(loss);
  const std::uint64_t lostMark = Mark();
  TapButton(build().calculate);
  ASSERT_TRUE(WaitBox(BoxText(build().failure), lostMark));
  AnswerBox();
  const std::vector<Row> after = Rows();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[2].result, after[1].result) << "the first row is not the won game's";
  EXPECT_NE(after[2].number, after[0].number);
}

INSTANTIATE_TEST_SUITE_P(Builds, CountDownTest, ::testing::Values(&kEnglish, &kChinese),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace cardcalc_scenario
