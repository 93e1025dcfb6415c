// The two buttons under the pen: the pressed and normal looks drawn straight onto the window,
// the press forgotten as the pen moves to another button or off them, the release point
// deciding the action, strict edges, overlapping buttons and a skin without "reset".
#include <gtest/gtest.h>

#include "edition_scenario.h"

namespace edition_scenario {
namespace {

// The first line of the reset, in the journal.
constexpr char kResetStarted[] = "CHT1: open by edition.exe";

class ButtonsTest : public EditionScenario {
 protected:
  void SetUp() override {
    EditionScenario::SetUp();
    if (HasFatalFailure()) return;
    StartPage();
  }
  void ExpectFeedback(const RECT& button, Feedback feedback, const std::string& what) {
    ExpectScreen(PageModel(skin_, Texts::Of(0)).Screen(1, &button, feedback), what);
  }
  bool ResetRan(std::uint64_t mark) { return device_.WaitLog(kResetStarted, mark, 0).has_value(); }

  Skin skin_ = Skin::Sample();
};

TEST_F(ButtonsTest, APressMovedOffIsForgottenAndNotTakenUpAgain) {
  const POINT back = Middle(skin_.back);
  Press(back.x, back.y);
  ExpectFeedback(skin_.back, Feedback::kPressed, "back pressed");
  Move(back.x, back.y - 100);
  ExpectFeedback(skin_.back, Feedback::kReleased, "moved off");
  // Entering the button with the pen down does not press it, and its release does nothing.
  Move(back.x, back.y);
  ExpectFeedback(skin_.back, Feedback::kReleased, "moved back on");
  Release(back.x, back.y);
  EXPECT_TRUE(PageRuns());
}

// The reset's caption goes over its picture two units smaller than the paint draws it.
TEST_F(ButtonsTest, TheResetCaptionIsRedrawnSmallerInTheColourOfTheLook) {
  const POINT reset = Middle(skin_.reset);
  const auto mark = Mark();
  Press(reset.x, reset.y);
  ExpectFeedback(skin_.reset, Feedback::kPressed, "reset pressed");
  Move(reset.x - 200, reset.y);
  ExpectFeedback(skin_.reset, Feedback::kReleased, "slid off");
  Release(reset.x - 200, reset.y);
  EXPECT_TRUE(PageRuns());
  EXPECT_FALSE(ResetRan(mark));
}

TEST_F(ButtonsTest, TheButtonUnderTheReleaseActsWhicheverWasPressed) {
  const POINT back = Middle(skin_.back);
  const POINT reset = Middle(skin_.reset);
  const auto mark = Mark();
  Press(back.x, back.y);
  // No move between: the release over the reset button runs the reset.
  ASSERT_TRUE(device_.Release(reset.x, reset.y));
  EXPECT_EQ(WaitPageExit(), 0u);
  EXPECT_TRUE(ResetRan(mark));

  StartPage();
  const auto second = Mark();
  Press(reset.x, reset.y);
  ASSERT_TRUE(device_.Release(back.x, back.y));
  EXPECT_EQ(WaitPageExit(), 0u);
  EXPECT_FALSE(ResetRan(second));
}

TEST_F(ButtonsTest, EdgesAreOutsideTheButton) {
  const RECT& b = skin_.back;
  for (const POINT& p : {POINT{b.left, b.top + 10}, POINT{b.left + 10, b.top}, POINT{b.right, b.top + 10},
                         POINT{b.left + 10, b.bottom}}) {
    Tap(p.x, p.y);
    EXPECT_TRUE(PageRuns()) << p.x << "," << p.y;
  }
  ExpectScreen(PageModel(skin_, Texts::Of(0)).Screen(), "nothing drawn");
  // One pixel inside the corner is the button.
  ASSERT_TRUE(device_.Tap(b.left + 1, b.top + 1));
  EXPECT_EQ(WaitPageExit(), 0u);
}

class ButtonSkinTest : public ButtonsTest {
 protected:
  void SetUp() override { EditionScenario::SetUp(); }
};

TEST_F(ButtonSkinTest, WhereTheButtonsOverlapTheResetButtonIsPressed) {
  skin_.reset = RECT{600, 380, 720, 450};
  WriteSkin(SkinFile::Sample().Rect("reset", "600,380,720,450"));
  StartPage();
  Press(705, 430);
  ExpectFeedback(skin_.reset, Feedback::kPressed, "common part");
  const auto mark = Mark();
  ASSERT_TRUE(device_.Release(705, 430));
  EXPECT_EQ(WaitPageExit(), 0u);
  EXPECT_TRUE(ResetRan(mark));
}

// Without its own rectangle the reset button takes the back button's, and wins every touch.
TEST_F(ButtonSkinTest, WithoutAResetSectionTheBackButtonIsTheReset) {
  skin_.reset = skin_.back;
  WriteSkin(SkinFile::Sample().Rect("reset", ""));
  StartPage();
  ExpectScreen(PageModel(skin_, Texts::Of(0)).Screen(), "the caption over the back button");
  const POINT back = Middle(skin_.back);
  Press(back.x, back.y);
  ExpectFeedback(skin_.back, Feedback::kPressed, "back pressed");
  const auto mark = Mark();
  ASSERT_TRUE(device_.Release(back.x, back.y));
  EXPECT_EQ(WaitPageExit(), 0u);
  EXPECT_TRUE(ResetRan(mark));
}

// Without "row_show" the rows start at the window's top left with the window's height as pitch.
TEST_F(ButtonSkinTest, WithoutRowShowTheRowsStartAtTheWindow) {
  skin_.rows = skin_.window;
  WriteSkin(SkinFile::Sample().Rect("row_show", ""));
  StartPage();
  ExpectScreen(PageModel(skin_, Texts::Of(0)).Screen(), "rows from the window");
}

}  // namespace
}  // namespace edition_scenario
