// The whole road: the shell's "Usual setup" cell starts the applet, the applet's way out
// returns to the menu, and the shell's next paint shows the language saved.
#include <gtest/gtest.h>

#include "content/skin_layout.h"
#include "usual_scenario.h"

namespace usual_scenario {
namespace {

constexpr int kCellSettings = 5;
constexpr int kCellUsualSetup = 10;

class WholeRoadTest : public UsualScenario {
 protected:
  void SetUp() override {
    UsualScenario::SetUp();
    std::string error;
    auto shell = device_.Start("\\NANDFLASH\\homemenu.exe", "", &error);
    ASSERT_TRUE(shell) << error;
    shell_ = *shell;
    ASSERT_TRUE(device_.WaitVisible(u"slave"));
    ASSERT_TRUE(device_.WaitIdle(shell_.pid));
  }

  static RECT CellRect(int cell) {
    const image::layout::Rect& r = image::layout::kShellCells[cell].rect;
    return RECT{r.left, r.top, r.right, r.bottom};
  }

  // The cell's caption, below its icon.
  std::vector<std::uint32_t> Caption(int cell) {
    const RECT r = CellRect(cell);
    std::vector<std::uint32_t> pixels;
    for (int y = r.bottom + 1; y < r.bottom + 65; ++y) {
      for (int x = r.left - 20; x < r.right + 20; ++x) pixels.push_back(device_.Pixel(x, y));
    }
    return pixels;
  }

  // A tap on a shell cell that switches its page.
  void TapCell(int cell) {
    TapCellOnly(cell);
    ASSERT_TRUE(device_.WaitIdle(shell_.pid));
  }
  // A tap on a cell that starts a program; the shell then waits for it and is not idle.
  void TapCellOnly(int cell) {
    const RECT r = CellRect(cell);
    ASSERT_TRUE(device_.Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }

  // After a tap the shell takes no pen for a moment, and starts nothing within 100 ms of the
  // last launch's end: the device clock moves past that, as a person's next touch would come.
  void SettleShell() { ASSERT_TRUE(device_.AdvanceClock(150)); }

  // The applet as the cell starts it: its page shows and settles.
  void OpenUsualSetup() {
    SettleShell();
    TapCellOnly(kCellUsualSetup);
    ASSERT_TRUE(device_.WaitVisible(kAppletClass)) << "the cell did not start the applet";
    auto page = device_.FindWindow(kAppletClass);
    ASSERT_TRUE(page);
    applet_pid_ = page->owner_pid;
    ASSERT_TRUE(device_.WaitIdle(applet_pid_));
  }

  void TapApplet(const char* key) {
    const POINT p = Middle(Skin::Sample().Rect(key));
    ASSERT_TRUE(device_.Tap(p.x, p.y));
    ASSERT_TRUE(device_.WaitIdle(applet_pid_));
  }

  void BackToTheShell() {
    ASSERT_TRUE(device_.WaitGone(kAppletClass));
    ASSERT_TRUE(device_.WaitIdle(shell_.pid));
  }

  devsim::scenario::Program shell_;
  std::uint32_t applet_pid_ = 0;
};

// The shell's paint after a program draws its captions twice over, unlike its page switch:
// the captions compared are each taken after a return from the applet.
TEST_F(WholeRoadTest, UsualSetupChangesTheLanguageTheShellShowsAtItsNextPaint) {
  TapCell(kCellSettings);
  OpenUsualSetup();
  TapApplet("back_rect");
  BackToTheShell();
  const std::vector<std::uint32_t> english = Caption(kCellUsualSetup);

  OpenUsualSetup();
  TapApplet("language_up_rect");
  TapApplet("back_rect");
  BackToTheShell();
  EXPECT_EQ(SlotNumber(kSlotLanguage), 11u);
  EXPECT_NE(Caption(kCellUsualSetup), english) << "the settings page was not painted in the new language";

  OpenUsualSetup();
  // The labels' side of the page: the shell's wait cursor stays in the middle while it waits.
  EXPECT_EQ(Differences(SampleModel().Render(PageLook().Language(11)), RECT{0, 0, 300, 454}).count, 0)
      << "the page did not open in the saved language";
  TapApplet("language_down_rect");
  TapApplet("back_rect");
  BackToTheShell();
  EXPECT_EQ(SlotNumber(kSlotLanguage), 0u);
  EXPECT_EQ(Caption(kCellUsualSetup), english);
}

TEST_F(WholeRoadTest, DFromTheAppletBringsTheShellToItsMainPage) {
  const std::vector<std::uint32_t> mainPage = Caption(kCellSettings);
  TapCell(kCellSettings);
  ASSERT_NE(Caption(kCellSettings), mainPage) << "the settings page did not show";
  OpenUsualSetup();
  ASSERT_TRUE(device_.Key(0x44));
  BackToTheShell();
  EXPECT_EQ(Caption(kCellSettings), mainPage);
}

}  // namespace
}  // namespace usual_scenario
