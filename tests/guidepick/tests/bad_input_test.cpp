// What the picker meets on the device that it must survive: a folder of 5,000 entries, names of
// 255 characters and paths past the slot and the staging buffer, names outside the BMP, a
// folder gone before it is opened, and a skin file with hostile values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picker_scenario.h"

namespace picker_scenario {
namespace {

std::u16string Number(int n, int digits) {
  std::u16string text(static_cast<std::size_t>(digits), u'0');
  for (int i = digits - 1; i >= 0; --i, n /= 10) text[static_cast<std::size_t>(i)] = static_cast<char16_t>(u'0' + n % 10);
  return text;
}

class BadInputTest : public PickerScenario {
 protected:
  // Root, then the flash disk, then the first item of each of `depth` folders below and the
  // program there, which ends the browser.
  void ChooseFirstDownFrom(int depth) {
    OpenBrowser();
    Tap(ItemPoint(0));
    for (int i = 0; i <= depth && DialogsShown() == 2; ++i) Tap(ItemPoint(0));
    ASSERT_EQ(DialogsShown(), 1) << "no program was chosen";
  }
  // A registry value's bytes; none when it is missing.
  std::vector<std::uint8_t> NaviData(const std::u16string& name) {
    const auto value = NaviValue(name);
    return value ? value->data : std::vector<std::uint8_t>{};
  }
  void Save() {
    Tap(Middle(PageRect("navi_back_rect")));
    ASSERT_TRUE(WaitPickerExit());
  }
};

TEST_F(BadInputTest, AFolderOf5000EntriesIsListedInOrderAndStaysResponsive) {
  for (int i = 0; i < 2500; ++i) {
    MakeFolder(u"\\FLASHDISK\\many\\f" + Number(i, 4));
    MakeFile(u"\\FLASHDISK\\many\\p" + Number(i, 4) + u".exe");
  }
  StartPicker();
  OpenBrowser();
  Tap(ItemPoint(0));
  Tap(ItemPoint(0));
  ASSERT_EQ(BrowserFolder(), u"\\FLASHDISK\\many\\");
  Tap(Middle(BrowserRect("list_down")));
  // The second row's first folder, whatever order the file system gave them in.
  Tap(ItemPoint(0));
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\many\\f0004\\");
  Tap(Middle(BrowserRect("folder_up")));
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\many\\");
  Key(kKeyEsc);
  EXPECT_EQ(DialogsShown(), 1);
}

// A path of up to 257 characters fits the slot; a longer one leaves it as it was, while the
// switch and both registry values are written, the registry with the whole path. Paths past
// the 259 characters of the staging buffer come through whole.
TEST_F(BadInputTest, PathsAroundTheSlotAndTheStagingBuffer) {
  struct Case {
    std::u16string folder, program;
    bool stored;
  } cases[] = {
      {std::u16string(240, u'a'), u"n.exe", true},                     // 257 characters
      {std::u16string(241, u'b'), u"n.exe", false},                    // 258
      {std::u16string(255, u'c'), std::u16string(251, u'd') + u".exe", false},  // 522, names of 255
  };
  const std::u16string old = u"\\SDMMC\\navi\\navigator.exe";
  for (const Case& c : cases) {
    WriteSlotPath(old);
    WriteSlotNumber(kSlotNaviAuto, 0);
    std::filesystem::remove_all(device_.HostPath("\\FLASHDISK"));
    MakeFolder(u"\\FLASHDISK\\" + c.folder);
    MakeFile(u"\\FLASHDISK\\" + c.folder + u"\\" + c.program);
    const std::u16string path = u"\\FLASHDISK\\" + c.folder + u"\\" + c.program;
    StartPicker();
    ChooseFirstDownFrom(1);
    Tap(Middle(PageRect("auto_run_path")));
    Save();
    std::vector<std::uint8_t> bytes = Utf16Bytes(path);
    EXPECT_EQ(NaviData(u"NaviPath"), bytes) << path.size();
    EXPECT_EQ(NaviData(u"NaviAuto"), (std::vector<std::uint8_t>{1, 0, 0, 0})) << path.size();
    EXPECT_EQ(SlotNumber(kSlotNaviAuto), 1u) << path.size();
    bytes.insert(bytes.end(), {0, 0});
    std::vector<std::uint8_t> kept = Utf16Bytes(old);
    kept.insert(kept.end(), {0, 0});
    EXPECT_EQ(SlotData(kSlotNaviPath), c.stored ? bytes : kept) << path.size();
  }
}

TEST_F(BadInputTest, NamesOutsideTheBmpAreKeptWhole) {
  const std::u16string folder = u"\\FLASHDISK\\\U0001F5FAmaps";
  const std::u16string program = u"\U0001F697route.exe";
  MakeFolder(folder);
  MakeFile(folder + u"\\" + program);
  StartPicker();
  ChooseFirstDownFrom(1);
  Save();
  const std::u16string path = folder + u"\\" + program;
  EXPECT_EQ(NaviData(u"NaviPath"), Utf16Bytes(path));
  std::vector<std::uint8_t> stored = Utf16Bytes(path);
  stored.insert(stored.end(), {0, 0});
  EXPECT_EQ(SlotData(kSlotNaviPath), stored);
}

TEST_F(BadInputTest, AFolderThatCannotBeEnumeratedShowsEmpty) {
  MakeFolder(u"\\FLASHDISK\\gone");
  StartPicker();
  OpenBrowser();
  Tap(ItemPoint(0));
  ASSERT_EQ(BrowserFolder(), u"\\FLASHDISK\\");
  std::filesystem::remove_all(device_.HostPath("\\FLASHDISK\\gone"));
  Tap(ItemPoint(0));
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\gone\\");
  // Nothing to tap, and the way back still works.
  Tap(ItemPoint(0));
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\gone\\");
  Tap(Middle(BrowserRect("folder_up")));
  EXPECT_EQ(BrowserFolder(), u"\\FLASHDISK\\");
}

TEST_F(BadInputTest, ASkinWithHostileValuesLeavesThePageAndTheBrowserWorking) {
  WriteSkin(
      u"[font]\nfontsize=-2147483648\npage_r=-1\npage_g=99999999999\ntitle_r=2147483647\n"
      u"[browse_path]\nrect=680,105,770,175\n"
      u"[auto_run_path]\nrect=-2147483648,-2147483648,2147483647,100\n"
      u"[navi_path]\nrect=2147483647,2147483647,-2147483648,-2147483648\n"
      u"[title_rect]\nrect=0,0,99999999999,50\n"
      u"[browse_text]\nrect=1,2,3\n"
      u"[list_rect]\nrect=-2147483648,-2147483648,2147483647,2147483647\n"
      u"[list_no_slider_rect]\nrect=2147483647,0,-2147483648,410\n"
      u"[list_up]\nrect=-2147483648,-2147483648,2147483647,2147483647\n"
      u"[folder_up]\nrect=0,0,800,480\n");
  WriteSlotNumber(kSlotNaviAuto, 0);
  StartPicker();
  // The switch covers the top of the screen: a tap there toggles it.
  Tap(POINT{5, 5});
  OpenBrowser();
  EXPECT_EQ(BrowserFolder(), u"\\");
  // Every tap hits the list-up and folder-up buttons; the root has no parent.
  Tap(POINT{400, 240});
  Tap(POINT{5, 5});
  EXPECT_EQ(BrowserFolder(), u"\\");
  Key(kKeyEsc);
  ASSERT_EQ(DialogsShown(), 1);
  Key(kKeyEsc);
  EXPECT_EQ(WaitPickerExit(), 0x1Bu) << "not the end Esc gives";
  EXPECT_EQ(SlotNumber(kSlotNaviAuto), 0u);
}

}  // namespace
}  // namespace picker_scenario
