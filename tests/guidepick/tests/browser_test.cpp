// The executable browser on the device: what the root and a folder show, opening folders and
// going up, picking a program, its scroll buttons, and the choice that the shell then starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "picker_scenario.h"

namespace picker_scenario {
namespace {

class BrowserTest : public PickerScenario {
 protected:
  void TapItem(int index) { Tap(ItemPoint(index)); }
  void TapButton(const char* section) { Tap(Middle(BrowserRect(section))); }
  // The page's path, as it shows it after the browser went.
  bool PageShowsPath(const std::u16string& path) {
    return TextDifferences(PageRect("navi_path"), path, PageTextColour()) == 0;
  }
};

TEST_F(BrowserTest, TheRootShowsTheTwoStorageFoldersAndProgramsLyingThere) {
  // Sorted by label: FLASHDISK, run.EXE, SDMMC; NandFlash and windows stay hidden, so do a
  // mixed-case extension, a name of three characters and a name beginning with '.'.
  MakeFile(u"\\run.EXE");
  MakeFile(u"\\Mixed.Exe");
  MakeFile(u"\\exe");
  MakeFile(u"\\.hidden.exe");
  StartPicker();
  OpenBrowser();
  EXPECT_EQ(BrowserFolder(), u"\\");
  TapItem(3);
  EXPECT_EQ(BrowserFolder(), u"\\") << "a fourth item is shown";
  TapItem(2);
  EXPECT_EQ(BrowserFolder(), u"\\SDMMC\\");
  TapButton("folder_up");
  EXPECT_EQ(BrowserFolder(), u"\\");
  TapItem(0);
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\");
  TapButton("folder_up");
  ASSERT_EQ(BrowserFolder(), u"\\");
  // Folder-up at the root does nothing.
  TapButton("folder_up");
  EXPECT_EQ(BrowserFolder(), u"\\");
  TapItem(1);
  ASSERT_EQ(DialogsShown(), 1) << "the program did not end the browser";
  EXPECT_TRUE(PageShowsPath(u"\\run.EXE"));
}

TEST_F(BrowserTest, InsideAFolderEveryFolderShowsAndAFolderNamedLikeAProgramIsTakenAsOne) {
  MakeFolder(u"\\FLASHDISK\\maps");
  MakeFolder(u"\\FLASHDISK\\tools.exe");
  MakeFile(u"\\FLASHDISK\\maps\\.hidden");
  MakeFile(u"\\FLASHDISK\\maps\\route.exe");
  MakeFile(u"\\FLASHDISK\\maps\\notes.txt");
  StartPicker();
  OpenBrowser();
  TapItem(0);
  TapItem(0);
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\maps\\");
  // Only the program: the item after it is empty space.
  TapItem(1);
  EXPECT_EQ(DialogsShown(), 2);
  TapButton("folder_up");
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\");
  TapItem(1);
  ASSERT_EQ(DialogsShown(), 1);
  EXPECT_TRUE(PageShowsPath(u"\\FLASHDISK\\tools.exe"));
}

TEST_F(BrowserTest, BackAndEscLeaveWithoutAChoiceAndAReleaseOffTheBackButtonKeepsTheBrowser) {
  StartPicker();
  OpenBrowser();
  const RECT back = BrowserRect("list_back_rect");
  Press(Middle(back));
  Release(POINT{back.left - 20, Middle(back).y});
  EXPECT_EQ(DialogsShown(), 2);
  // Pressed outside, released on it: nothing.
  Press(POINT{back.left - 20, Middle(back).y});
  Release(Middle(back));
  EXPECT_EQ(DialogsShown(), 2);
  TapButton("list_back_rect");
  EXPECT_EQ(DialogsShown(), 1);
  EXPECT_TRUE(PageShowsPath(u"\\SDMMC\\navi\\navigator.exe"));
  OpenBrowser();
  TapItem(2);  // a folder only
  Key(kKeyEsc);
  EXPECT_EQ(DialogsShown(), 1);
  EXPECT_TRUE(PickerRuns());
  EXPECT_TRUE(PageShowsPath(u"\\SDMMC\\navi\\navigator.exe"));
}

TEST_F(BrowserTest, MInTheBrowserEndsTheWholeProgram) {
  StartShellStandIn();
  const auto mark = Mark();
  StartPicker();
  OpenBrowser();
  ASSERT_TRUE(device_.KeyDown(kKeyM));
  EXPECT_TRUE(WaitPickerExit());
  EXPECT_TRUE(device_.WaitLog("slave: step 0", mark));
  EXPECT_FALSE(NaviValue(u"NaviPath"));
}

// The list's screen pixels after a scroll are those of before, 123 rows higher or lower.
TEST_F(BrowserTest, TheScrollButtonsMoveTheListByExactly123Pixels) {
  for (int i = 0; i < 24; ++i) MakeFolder(u"\\FLASHDISK\\d" + std::u16string(1, u'a' + i));
  StartPicker();
  OpenBrowser();
  TapItem(0);
  ASSERT_EQ(BrowserFolder(), u"\\FLASHDISK\\");
  const RECT list = BrowserRect("list_rect");
  // The list's shown part, less what the task bar covers of it.
  const auto taskBar = device_.FindWindow(u"HHTaskBar");
  const int left = list.left + 7, top = list.top, width = 640;
  const int height = std::min<int>(410, taskBar && taskBar->visible ? taskBar->top - top : 410);
  auto grab = [&] {
    std::vector<std::uint32_t> pixels;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) pixels.push_back(device_.Pixel(x, y));
    }
    return pixels;
  };
  auto shiftedBy = [&](const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after, int dy) {
    int differing = 0;
    for (int y = std::max(0, -dy); y < height - std::max(0, dy); ++y) {
      for (int x = 0; x < width; ++x) differing += after[y * width + x] != before[(y + dy) * width + x];
    }
    return differing;
  };
  const auto first = grab();
  TapButton("list_down");
  const auto down = grab();
  EXPECT_NE(down, first);
  EXPECT_EQ(shiftedBy(first, down, 123), 0);
  // The row at the top is now the second: the tap there opens "de", not "da".
  TapButton("list_up");
  EXPECT_EQ(grab(), first);
  TapButton("list_down");
  TapItem(0);
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\de\\");
  TapButton("folder_up");
  // A press on a scroll button released elsewhere scrolls nothing.
  const auto top_again = grab();
  Press(Middle(BrowserRect("list_down")));
  Release(POINT{400, 30});
  EXPECT_EQ(grab(), top_again);
}

// Off until the shell's start settles on the held virtual clock: the advance past its pause
// does not settle on every run.
TEST_F(BrowserTest, TheChosenNavigatorIsWhatTheShellStartsNextWhenAutoRunIsOn) {
  std::string error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("standin_navigator"), "\\FLASHDISK\\route.exe", &error))
      << error;
  WriteSlotNumber(kSlotNaviAuto, 0);
  StartPicker();
  OpenBrowser();
  TapItem(0);
  TapItem(0);
  ASSERT_EQ(DialogsShown(), 1);
  EXPECT_TRUE(PageShowsPath(u"\\FLASHDISK\\route.exe"));
  Tap(Middle(PageRect("auto_run_path")));
  Tap(Middle(PageRect("navi_back_rect")));
  ASSERT_TRUE(WaitPickerExit());

  const auto mark = Mark();
  ASSERT_TRUE(device_.Start("\\NANDFLASH\\homemenu.exe", "", &error)) << error;
  ASSERT_TRUE(device_.WaitVisible(u"slave"));
  // The shell starts the navigator 1500 ms after its window.
  PassDeviceMs(10000);
  EXPECT_TRUE(device_.WaitLog("process: started \\FLASHDISK\\route.exe", mark));
}

}  // namespace
}  // namespace picker_scenario
