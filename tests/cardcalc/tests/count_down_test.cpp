// The count-down on a fast device clock: its eleven steps at the level each build starts
// with, its steps under a check message's box, and its end under an open result box.
#include "cardcalc_scenario.h"

namespace cardcalc_scenario {
namespace {

// Device ms per host ms: a 77 s game passes in under 8 s.
constexpr double kScale = 10;
// For a game that must be found and typed in before its count-down ends, on a loaded machine.
constexpr double kTypingScale = 4;

class CountDownTest : public CardcalcScenario {
 protected:
  // Host ms within which the next step comes, with room for a loaded machine.
  int StepWaitMs() const { return static_cast<int>(2 * build().period_ms / scale_) + 3000; }
  void StartFastGame(double scale) {
    scale_ = scale;
    StartGame(scale);
  }
  double scale_ = kScale;
  // Waits for the ten steps that fill the bar; the fills seen from the deal on.
  std::vector<int> WaitFullBar(std::vector<std::uint32_t>* times = nullptr) {
    std::vector<int> fills{BarFill()};
    while (fills.size() < 11) {
      const std::optional<int> next = WaitBarRise(fills.back(), StepWaitMs());
      if (!next) break;
      if (times) times->push_back(DeviceNow());
      fills.push_back(*next);
    }
    return fills;
  }
};

TEST_P(CountDownTest, ElevenStepsEndTheGameAsLost) {
  StartFastGame(kScale);
  ASSERT_FALSE(HasFatalFailure());
  const std::uint64_t mark = Mark();
  std::uint32_t from = 0, to = 0;
  StartRound(&from, &to);
  std::vector<std::uint32_t> times;
  const std::vector<int> fills = WaitFullBar(&times);
  // 1, 11, 21, ..., 91 and 100: ten steps that fill the bar.
  ASSERT_EQ(fills.size(), 11u) << "the bar did not rise ten times: " << ::testing::PrintToString(fills);
  const std::uint32_t period = build().period_ms;
  for (std::size_t k = 0; k < times.size(); ++k) {
    EXPECT_GE(times[k] - from, (k + 1) * period - period / 2) << "step " << k + 1;
    EXPECT_LE(times[k] - to, (k + 1) * period + period / 2) << "step " << k + 1;
  }
  // The eleventh step finds the bar full and ends the game.
  const std::optional<std::uint32_t> lost = WaitBox(BoxText(build().failure), mark);
  ASSERT_TRUE(lost) << "no box at the eleventh step";
  EXPECT_GE(*lost - from, 11 * period - period / 2);
  EXPECT_LE(*lost - to, 11 * period + period / 2);
  AnswerBox();
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(BarFill(), 0);
  EXPECT_EQ(Boxes(mark), std::vector<std::string>{BoxText(build().failure)});
  // The game is over: CALCULATE does nothing and no further step comes.
  TapButton(build().calculate);
  EXPECT_FALSE(WaitBarRise(0, static_cast<int>(2 * period / kScale)));
  EXPECT_EQ(Boxes(mark).size(), 1u);
}

TEST_P(CountDownTest, ACheckMessageLeavesTheCountDownRunning) {
  StartFastGame(kScale);
  ASSERT_FALSE(HasFatalFailure());
  std::uint32_t from = 0, to = 0;
  StartRound(&from, &to);
  const std::uint64_t mark = Mark();
  TypeKeys(u"1+");
  TapButton(build().calculate);
  ASSERT_TRUE(WaitBox("MessageBox [24 Point] ", mark)) << "no check message";
  // The box stays open: the steps go on in its loop until the game ends by time.
  const std::optional<std::uint32_t> lost = WaitBox(BoxText(build().failure), mark);
  ASSERT_TRUE(lost) << "the count-down stopped under the check message";
  EXPECT_GE(*lost - from, 11 * build().period_ms - build().period_ms / 2);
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
  StartFastGame(kTypingScale);
  ASSERT_FALSE(HasFatalFailure());
  std::uint32_t dealt = DeviceNow();
  StartRound();
  const std::u16string win = SkipToExpression(true, &dealt);
  ASSERT_FALSE(win.empty()) << "no deal with a winning expression";
  TypeKeys(win);
  const std::uint64_t mark = Mark();
  // CALCULATE between the tenth step, which fills the bar, and the eleventh.
  const std::uint32_t period = build().period_ms;
  for (int fill = BarFill(); DeviceNow() - dealt < 10 * period - period / 2;) {
    const std::optional<int> next = WaitBarRise(fill, StepWaitMs());
    ASSERT_TRUE(next) << "the count-down stopped";
    fill = *next;
  }
  TapButton(build().calculate);
  ASSERT_TRUE(WaitBox(BoxText(build().succeed), mark));
  ASSERT_TRUE(WaitBox(BoxText(build().failure), mark)) << "the count-down did not end under the box";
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
  const std::uint64_t lost = Mark();
  TapButton(build().calculate);
  ASSERT_TRUE(WaitBox(BoxText(build().failure), lost));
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
