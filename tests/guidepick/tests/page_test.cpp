// The page's texts in three languages, its keys, and what its back button stores in the
// parameter file and the registry.
#include <gtest/gtest.h>

#include "fixture/param_slots.h"
#include "picker_scenario.h"

namespace picker_scenario {
namespace {

// WM_SHELL_HOME with wParam 0, as the probe standing in for the shell reports a WM_USER + 1.
constexpr char kShellHome[] = "slave: step 0";

class PageTest : public PickerScenario {
 protected:
  int ShellHomes(std::uint64_t mark) const {
    int homes = 0;
    for (const std::string& line : device_.JournalLines(mark)) homes += line.find(kShellHome) != std::string::npos;
    return homes;
  }
  // Back, on the page.
  void TapBack() { Tap(Middle(PageRect("navi_back_rect"))); }
};

TEST_F(PageTest, TextsInEnglishGermanAndSimplifiedChinese) {
  struct Case {
    int language;
    std::u16string pathLabel, autoRunLabel, thirdLabel, title;
  } cases[] = {
      {0, u"Navigator application path:", u"Auto run navigator application", u"", u"NaviSetting"},
      {1, u"Pfad des Navigationsprogramms:", u"Navigationsprogramm automatisch starten",
       u"(startet mit dem Hauptmenü)", u"Navi-Einstellung"},
      {11, u"导航程序路径：", u"自动运行导航程序", u"（随主界面一起启动）", u"导航设置"},
  };
  for (const Case& c : cases) {
    WriteSlotNumber(kSlotLanguage, static_cast<std::uint32_t>(c.language));
    StartPicker();
    EXPECT_EQ(TextDifferences(PageRect("browse_text"), c.pathLabel, PageTextColour()), 0) << c.language;
    EXPECT_EQ(TextDifferences(PageRect("auto1_run_path"), c.autoRunLabel, PageTextColour()), 0) << c.language;
    EXPECT_EQ(TextDifferences(PageRect("auto2_run_path"), c.thirdLabel, PageTextColour()), 0) << c.language;
    EXPECT_EQ(TextDifferences(PageRect("title_rect"), c.title, TitleTextColour()), 0) << c.language;
    EXPECT_EQ(TextDifferences(PageRect("navi_path"), u"\\SDMMC\\navi\\navigator.exe", PageTextColour()), 0);
    // The browser's title is the page's.
    OpenBrowser();
    EXPECT_EQ(TextDifferences(PageRect("title_rect"), c.title, TitleTextColour(), kBrowserPicture), 0) << c.language;
    Key(kKeyEsc);
    ASSERT_EQ(DialogsShown(), 1);
    Key(kKeyEsc);
    ASSERT_TRUE(WaitPickerExit());
  }
}

TEST_F(PageTest, EnterDoesNothingEscLeavesAndMTellsTheShellFirst) {
  StartShellStandIn();
  WriteSlotNumber(kSlotNaviAuto, 0);
  const auto slots = SlotData(kSlotNaviPath);
  struct Case {
    const char* name;
    std::uint32_t key;
    int homes;
  // Esc last: its key-up reaches the stand-in, which ends on it.
  } cases[] = {{"M", kKeyM, 1}, {"Esc", kKeyEsc, 0}};
  for (const Case& c : cases) {
    StartPicker();
    // The switch is toggled, but neither key keeps it.
    Tap(Middle(PageRect("auto_run_path")));
    Key(kKeyEnter);
    ASSERT_TRUE(PickerRuns()) << "Enter closed the page";
    const auto mark = Mark();
    ASSERT_TRUE(c.key == kKeyM ? device_.KeyDown(c.key) : device_.Key(c.key));
    ASSERT_TRUE(WaitPickerExit()) << c.name;
    if (c.homes) {
      EXPECT_TRUE(device_.WaitLog(kShellHome, mark)) << c.name;
    }
    EXPECT_EQ(ShellHomes(mark), c.homes) << c.name;
    EXPECT_EQ(SlotNumber(kSlotNaviAuto), 0u) << c.name;
    EXPECT_EQ(SlotData(kSlotNaviPath), slots) << c.name;
    EXPECT_FALSE(NaviValue(u"NaviAuto")) << c.name;
  }
}

TEST_F(PageTest, BackStoresThePathAndTheSwitchWithTheirRawBytesAndTypes) {
  const std::u16string path = u"\\SDMMC\\navi\\navigator.exe";
  WriteSlotNumber(kSlotNaviAuto, 0);
  StartPicker();
  Tap(Middle(PageRect("auto_run_path")));
  const auto mark = Mark();
  TapBack();
  ASSERT_TRUE(WaitPickerExit());

  std::vector<std::uint8_t> stored = Utf16Bytes(path);
  ASSERT_TRUE(NaviValue(u"NaviPath"));
  EXPECT_EQ(NaviValue(u"NaviPath")->data, stored);
  EXPECT_EQ(NaviValue(u"NaviPath")->type, kRegDword);
  stored.insert(stored.end(), {0, 0});
  EXPECT_EQ(SlotData(kSlotNaviPath), stored);
  EXPECT_EQ(SlotData(kSlotNaviAuto), (std::vector<std::uint8_t>{1, 0, 0, 0}));
  ASSERT_TRUE(NaviValue(u"NaviAuto"));
  EXPECT_EQ(NaviValue(u"NaviAuto")->type, kRegDword);
  EXPECT_EQ(NaviValue(u"NaviAuto")->data, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  // The key made, then the path and the switch, in that order.
  const std::vector<std::string> registry = LinesOf(mark, {"registry"});
  ASSERT_EQ(registry.size(), 3u);
  EXPECT_NE(registry[0].find("created HKCU\\RoRirovove\\NaviReg"), std::string::npos) << registry[0];
  EXPECT_NE(registry[1].find("\"NaviPath\" type 4 50 bytes"), std::string::npos) << registry[1];
  EXPECT_NE(registry[2].find("\"NaviAuto\" type 4 4 bytes 01000000"), std::string::npos) << registry[2];
}

TEST_F(PageTest, AStoredTwoReadsAsOffAndAPageWithoutAPathStoresNothing) {
  WriteSlotNumber(kSlotNaviAuto, 2);
  StartPicker();
  // Off: the switch is drawn from the normal picture.
  EXPECT_EQ(TextDifferences(PageRect("auto_run_path"), u"", 0), 0);
  TapBack();
  ASSERT_TRUE(WaitPickerExit());
  EXPECT_EQ(SlotData(kSlotNaviAuto), (std::vector<std::uint8_t>{0, 0, 0, 0}));

  // Without a path: the switch turned on is not kept, and nothing reaches the registry.
  ASSERT_TRUE(devsim::scenario::param::WriteSlot(device_, kSlotNaviPath, 0, {}));
  WriteSlotNumber(kSlotNaviAuto, 0);
  ASSERT_TRUE(NaviValue(u"NaviPath"));
  const auto registryBefore = NaviValue(u"NaviPath")->data;
  StartPicker();
  Tap(Middle(PageRect("auto_run_path")));
  const auto mark = Mark();
  TapBack();
  ASSERT_TRUE(WaitPickerExit());
  EXPECT_EQ(SlotNumber(kSlotNaviAuto), 0u);
  EXPECT_EQ(SlotData(kSlotNaviPath), std::vector<std::uint8_t>{});
  EXPECT_EQ(NaviValue(u"NaviPath")->data, registryBefore);
  EXPECT_TRUE(LinesOf(mark, {"registry"}).empty());
}

}  // namespace
}  // namespace picker_scenario
