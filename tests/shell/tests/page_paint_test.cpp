// What the screen shows after the shell paints: the page, the focus cell, the captions and
// the title in the stored language, and the task bar out of the way.
#include <filesystem>
#include <fstream>
#include <string>

#include "content/skin_layout.h"
#include "page_pixels.h"
#include "shell_scenario.h"

namespace shell_scenario {
namespace {

namespace layout = image::layout;

// Where the caption of a cell is drawn: below the cell, 20 pixels wider on each side.
Box CaptionBox(int cell) {
  const layout::Rect& r = layout::kShellCells[cell].rect;
  return {r.left - 20, r.top + 85, r.right + 20, r.bottom + 65};
}

constexpr Box kTitleBox{300, 0, 500, 50};

std::u16string Number(int n) {
  std::u16string s;
  for (char c : std::to_string(n)) s += static_cast<char16_t>(c);
  return s;
}

std::string Utf16Lines(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

class PagePaintTest : public ShellScenario {
 protected:
  // The main page as drawn without any text: the focus cell (0 after start) pressed.
  std::uint32_t Background(int x, int y) const {
    return CellBox(0).Contains(x, y) ? main_pressed_.At(x, y) : main_normal_.At(x, y);
  }
  Changes TextIn(const Box& box) {
    return ChangedIn(
        box, [this](int x, int y) { return device_.Pixel(x, y); },
        [this](int x, int y) { return Background(x, y); });
  }
};

TEST_F(PagePaintTest, MainPageShowsFocusCellPressedAndCaptionsBelowTheCells) {
  BootShellDevice();
  LoadPagePictures();
  StartShell();
  // The pictures differ inside the focus cell, so its look is visible.
  ASSERT_EQ(LookOf(0, 0), Look::kPressed);
  EXPECT_EQ(LookOf(1, 0), Look::kNormal);

  int differing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      bool text = kTitleBox.Contains(x, y);
      for (int cell : {0, 1, 2, 4, 5}) text = text || CaptionBox(cell).Contains(x, y);
      if (!text && device_.Pixel(x, y) != Background(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "pixels off the text areas that are not the page's";
  EXPECT_GT(TextIn(kTitleBox).count, 0) << "no title";
  for (int cell : {0, 1, 2, 4, 5}) EXPECT_GT(TextIn(CaptionBox(cell)).count, 0) << "no caption on cell " << cell;
  // The assistant cell shows no caption.
  EXPECT_EQ(TextIn(CaptionBox(3)).count, 0);
}

TEST_F(PagePaintTest, LanguageStoredWhileRunningTakesEffectAtTheNextPaint) {
  BootShellDevice();
  LoadPagePictures();
  // Every text a narrow "I", but the one each table puts on the "Game" cell: German offset 8,
  // simplified Chinese offset 12. The other table's id stays narrow, so a mix-up shows.
  std::u16string lines;
  for (int base : {50, 1850}) {
    for (int offset = 1; offset <= 41; ++offset) {
      const int id = base + offset;
      const bool wide = id == 58 || id == 1862;
      lines += Number(id) + u"=" + (wide ? u"MMMMMMMMMM" : u"I") + u"\r\n";
    }
  }
  StartShell();
  const int englishGame = TextIn(CaptionBox(4)).Extent();
  ASSERT_GT(englishGame, 20);

  std::ofstream(device_.HostPath("\\NandFlash\\config\\German_Unicode.txt"), std::ios::binary | std::ios::trunc)
      << Utf16Lines(lines);
  for (std::uint32_t language : {1u, 11u}) {
    SCOPED_TRACE("language " + std::to_string(language));
    WriteSlotNumber(kSlotLanguage, language);
    Repaint();
    EXPECT_GT(TextIn(CaptionBox(4)).Extent(), 120) << "the Game cell's text of this language";
    for (int cell : {0, 1, 2, 5}) EXPECT_LT(TextIn(CaptionBox(cell)).Extent(), 20) << "cell " << cell;
    EXPECT_LT(TextIn(kTitleBox).Extent(), 20);
  }
  WriteSlotNumber(kSlotLanguage, 0);
  Repaint();
  EXPECT_EQ(TextIn(CaptionBox(4)).Extent(), englishGame);
}

TEST_F(PagePaintTest, EveryPaintHidesTheTaskBar) {
  BootShellDevice();
  StartShell();
  auto bar = device_.FindWindow(u"HHTaskBar");
  ASSERT_TRUE(bar) << "the platform has no task bar";
  EXPECT_FALSE(bar->visible);
  Poke("--show HHTaskBar");
  ASSERT_TRUE(device_.WaitVisible(u"HHTaskBar"));
  Repaint();
  bar = device_.FindWindow(u"HHTaskBar");
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->visible);
}

TEST_F(PagePaintTest, MissingMainSettingsFileIsReportedAndTheShellStillStarts) {
  BootShellDevice();
  std::filesystem::remove(device_.HostPath("\\nandflash\\config\\main.conf"));
  std::string error;
  auto shell = device_.Start("\\NANDFLASH\\homemenu.exe", "", &error);
  ASSERT_TRUE(shell) << error;
  ASSERT_TRUE(device_.WaitVisible(u"MessageBox"));
  auto box = device_.FindWindow(u"MessageBox");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, u"");
  ASSERT_TRUE(device_.Key(0x0D));
  ASSERT_TRUE(device_.WaitGone(u"MessageBox"));
  ASSERT_TRUE(device_.WaitVisible(u"slave"));
  ASSERT_TRUE(device_.WaitIdle(shell->pid));
  // With every rectangle empty no cell is drawn pressed and no caption has room: below the
  // title the page is its picture alone.
  LoadPagePictures();
  auto changed = ChangedIn(
      Box{0, 100, 800, 480}, [this](int x, int y) { return device_.Pixel(x, y); },
      [this](int x, int y) { return main_normal_.At(x, y); });
  EXPECT_EQ(changed.count, 0);
}

}  // namespace
}  // namespace shell_scenario
