// The pen, the keys and the focus on the shell's pages.
#include <string>
#include <vector>

#include "shell_scenario.h"

namespace shell_scenario {
namespace {

constexpr std::uint32_t kDown = 0x28, kUp = 0x26, kRight = 0x27, kEnter = 0x0D, kEsc = 0x1B, kKeyM = 0x4D;

class TouchKeysTest : public ShellScenario {
 protected:
  void SetUp() override {
    BootShellDevice();
    LoadPagePictures();
  }
};

TEST_F(TouchKeysTest, ArrowsCycleTheFocusThroughTheMainPage) {
  StartShell();
  const std::vector<int> mainCells = {0, 1, 2, 3, 4, 5};
  ExpectOnlyPressed(0, 0, mainCells);
  for (int expected : {2, 4, 3, 1, 5, 0}) {
    Key(kDown);
    SCOPED_TRACE("focus on " + std::to_string(expected));
    ExpectOnlyPressed(0, expected, mainCells);
  }
  for (int expected : {5, 1, 3, 4, 2, 0}) {
    Key(kUp);
    SCOPED_TRACE("back to " + std::to_string(expected));
    ExpectOnlyPressed(0, expected, mainCells);
  }
}

TEST_F(TouchKeysTest, SettingsPageFocusVisitsTheAssistantCells) {
  StartShell();
  Tap(5);
  ASSERT_EQ(PageShown(), 1);
  ExpectOnlyPressed(1, 10, {10, 11, 12, 13, 14, 15});
  // 10 -> 12 -> 8: cell 8's rectangle, which overlaps cells 11 and 12, is drawn in the
  // settings page's pressed look.
  Key(kRight);
  ExpectOnlyPressed(1, 12, {10, 11, 12, 13, 14, 15});
  Key(kRight);
  EXPECT_EQ(LookOf(8, 1), Look::kPressed);
  for (int cell : {10, 13, 14, 15}) EXPECT_EQ(LookOf(cell, 1), Look::kNormal) << "cell " << cell;
}

TEST_F(TouchKeysTest, PagesSwitchByTouchEnterEscAndM) {
  StartShell();
  Tap(5);
  EXPECT_EQ(PageShown(), 1);
  Key(kEsc);
  EXPECT_EQ(PageShown(), 0);
  ExpectOnlyPressed(0, 0, {0, 1, 2, 3, 4, 5});
  // Enter on the focused "Settings" cell.
  Key(kUp);
  Key(kEnter);
  EXPECT_EQ(PageShown(), 1);
  Key(kKeyM);
  EXPECT_EQ(PageShown(), 0);
  // The back cell of the settings page.
  Tap(5);
  Tap(16);
  EXPECT_EQ(PageShown(), 0);
  ExpectOnlyPressed(0, 5, {0, 1, 2, 3, 4, 5});
  // Esc and 'M' on the main page change nothing.
  Key(kEsc);
  Key(kKeyM);
  ExpectOnlyPressed(0, 5, {0, 1, 2, 3, 4, 5});
}

TEST_F(TouchKeysTest, AssistantPageIsReachedByTouchAndItsCellsStartTheirPrograms) {
  StartShell();
  Tap(3);
  // The assistant page has no skin: where "Game" lay there is no cell now.
  auto mark = Mark();
  Tap(4);
  EXPECT_TRUE(Started(mark).empty());
  mark = Mark();
  ASSERT_TRUE(device_.Tap(CellX(7), CellY(7)));
  ExpectLog("process: started \\NandFlash\\app\\BROWSER.exe", mark);
  ASSERT_TRUE(device_.WaitVisible(u"StandinBrowser"));
  ASSERT_TRUE(device_.Key(kEsc));
  ExpectLog("EXE exit!!", mark);
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  // Back through the page's back cell.
  Tap(9);
  EXPECT_EQ(PageShown(), 0);
  ExpectOnlyPressed(0, 3, {0, 1, 2, 3, 4, 5});
}

TEST_F(TouchKeysTest, CalibrateCellKeepsTheDataOnlyWhenTouched) {
  StartShell();
  Tap(5);
  auto mark = Mark();
  Tap(13);
  EXPECT_EQ(Matching(mark, "touch: calibrated").size(), 1u);
  auto data = device_.Registry(kLocalMachine, u"\\HARDWARE\\DEVICEMAP\\TOUCH", u"CalibrationData");
  ASSERT_TRUE(data);
  EXPECT_EQ(SlotData(kSlotTouchCalibration), data->data);
  EXPECT_EQ(LookOf(13, 1), Look::kPressed);

  // Enter on the focused cell calibrates without storing.
  WriteSlotNumber(kSlotTouchCalibration, 0);
  mark = Mark();
  Key(kEnter);
  EXPECT_EQ(Matching(mark, "touch: calibrated").size(), 1u);
  EXPECT_EQ(SlotNumber(kSlotTouchCalibration), 0u);
}

TEST_F(TouchKeysTest, PressSlidOffItsCellActivatesNothing) {
  StartShell();
  const auto mark = Mark();
  ASSERT_TRUE(device_.Press(CellX(4), CellY(4)));
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  ExpectOnlyPressed(0, 4, {0, 1, 2, 3, 4, 5});
  ASSERT_TRUE(device_.Move(400, 440));
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  ExpectOnlyPressed(0, 0, {0, 1, 2, 3, 4, 5});
  // Coming back over the cell does not press it again.
  ASSERT_TRUE(device_.Move(CellX(4), CellY(4)));
  ASSERT_TRUE(device_.Release(CellX(4), CellY(4)));
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_TRUE(Started(mark).empty());
  ExpectOnlyPressed(0, 0, {0, 1, 2, 3, 4, 5});
}

TEST_F(TouchKeysTest, ChtCellSendsItsCodeOncePerRelease) {
  StartShell();
  const auto mark = Mark();
  Tap(6);
  EXPECT_EQ(Matching(mark, "CHT1: IOCTL 26").size(), 1u);
  EXPECT_TRUE(Started(mark).empty());
  Tap(6);
  EXPECT_EQ(Matching(mark, "CHT1: IOCTL 26").size(), 2u);
  // The touch made it the focus cell; Enter on it sends nothing.
  Key(kEnter);
  EXPECT_EQ(Matching(mark, "CHT1: IOCTL 26").size(), 2u);
}

TEST_F(TouchKeysTest, TapsMadeWhileAProgramRunsAreDropped) {
  StartShell();
  auto mark = Mark();
  ASSERT_TRUE(device_.Tap(CellX(4), CellY(4)));
  ExpectLog("process: started \\NandFlash\\app\\game.exe", mark);
  ASSERT_TRUE(device_.WaitVisible(u"StandinGame"));
  // While the shell waits for the game, a tap on "Settings" waits in its queue.
  PostTap(5);
  ASSERT_TRUE(device_.Key(kEsc));
  ExpectLog("EXE exit!!", mark);
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_EQ(PageShown(), 0) << "the queued tap was handled";
  // Once the queue is empty the pen works again.
  Tap(5);
  EXPECT_EQ(PageShown(), 1);
}

// On the virtual clock "right after" is the very millisecond the launch ended.
class LaunchGapTest : public ShellScenario {
 protected:
  void SetUp() override {
    BootShellDevice();
    LoadPagePictures();
  }
};

TEST_F(LaunchGapTest, LaunchesRightAfterAnotherOneEndedAreRefused) {
  StartShell();
  auto mark = Mark();
  Key(kDown);
  Key(kDown);
  // Taken on key down; keys leave the pen enabled.
  ASSERT_TRUE(device_.KeyDown(kEnter));
  ExpectLog("process: started \\NandFlash\\app\\game.exe", mark);
  ASSERT_TRUE(device_.WaitVisible(u"StandinGame"));
  // Handled the moment the launch ends: within 100 ms for the touched "Game" cell, within
  // 1000 ms for Enter on it.
  PostTap(4);
  PostKey(kEnter);
  ASSERT_TRUE(device_.Key(kEsc));
  ExpectLog("EXE exit!!", mark);
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_EQ(Matching(mark, "process: started \\NandFlash\\app\\game.exe").size(), 1u);
  // The refused cell became the focus cell, shown at the next paint.
  Repaint();
  ExpectOnlyPressed(0, 4, {0, 1, 2, 3, 4, 5});

  // The navigator cell needs more than 1000 ms after a launch, for a touch too.
  WaitDeviceMs(1100);
  mark = Mark();
  ASSERT_TRUE(device_.KeyDown(kEnter));
  ExpectLog("process: started \\NandFlash\\app\\game.exe", mark);
  ASSERT_TRUE(device_.WaitVisible(u"StandinGame"));
  PostTap(0);
  ASSERT_TRUE(device_.Key(kEsc));
  ExpectLog("EXE exit!!", mark);
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_TRUE(Matching(mark, "process: started " + std::string(kNavigatorPath)).empty());
}

TEST_F(TouchKeysTest, ShellHomeFromAnotherProgram) {
  StartShell();
  Tap(5);
  ASSERT_EQ(PageShown(), 1);
  std::string error;
  auto front = device_.Start("\\windows\\probe.exe", "front", &error);
  ASSERT_TRUE(front) << error;
  ASSERT_TRUE(device_.WaitVisible(u"front"));

  // wParam 0: only the main page; the program in front keeps the front and gets no key.
  auto mark = Mark();
  Poke("0x401 0 0");
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_TRUE(Matching(mark, "front: key down").empty());
  auto shell = device_.FindWindow(u"slave");
  ASSERT_TRUE(shell);
  EXPECT_FALSE(shell->foreground);

  // wParam 'M': that program gets key-down 'M', the shell takes the front at 800 x 480.
  Poke("0x401 0x4D 0");
  ExpectLog("front: key down 77", mark);
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  shell = device_.FindWindow(u"slave");
  ASSERT_TRUE(shell);
  EXPECT_TRUE(shell->foreground);
  EXPECT_EQ(shell->right - shell->left, 800);
  EXPECT_EQ(shell->bottom - shell->top, 480);

  Poke("--to front 0x10 0 0");
  ASSERT_TRUE(device_.WaitExit(*front));
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_EQ(PageShown(), 0);
  ExpectOnlyPressed(0, 0, {0, 1, 2, 3, 4, 5});
}

}  // namespace
}  // namespace shell_scenario
