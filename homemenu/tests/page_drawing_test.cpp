// Drawing without a device server: the window handle is NULL, so every copy to "the window"
// lands on the raster engine's own screen, which the tests read back.
#include "shell/page_drawing.h"

#include <shared/param_store.h>
#include <shared/picture.h>

#include <cstdint>
#include <vector>

#include "ce_testing/private_screen.h"
#include "device_files.h"
#include "shell/captions.h"
#include "shell_tables_fixture.h"

namespace {

// Colours are 0xRRGGBB as ScreenAt returns them. The blank colour differs from both skins and from
// the captions, so untouched pixels can be told apart.
constexpr std::uint32_t kBlank = 0x123456;
constexpr std::uint32_t kNormal = 0x0000C0;   // blue
constexpr std::uint32_t kPressed = 0xC00000;  // red
constexpr std::uint32_t kWhite = 0xFFFFFF;

HBITMAP SolidPicture(std::uint32_t rgb) {
  // Three bytes per pixel in the order red, green, blue, which is the layout handed to
  // RgbToBitmap.
  std::vector<BYTE> pixels(800 * 480 * 3);
  for (size_t i = 0; i < pixels.size(); i += 3) {
    pixels[i] = static_cast<BYTE>(rgb >> 16);
    pixels[i + 1] = static_cast<BYTE>(rgb >> 8);
    pixels[i + 2] = static_cast<BYTE>(rgb);
  }
  return RgbToBitmap(pixels.data(), 800, 480);
}

// The top byte of a screen pixel is masked off, so comparisons see only the colour.
std::uint32_t ScreenAt(int x, int y) { return ce::testing::PrivateScreen()[y * 800 + x] & 0xFFFFFF; }

// Counts the pixels of a colour in a rectangle of the screen.
int CountIn(int left, int top, int right, int bottom, std::uint32_t colour) {
  int n = 0;
  // The rectangle is clipped to the 800 by 480 screen, so a caption area that reaches past an edge
  // never reads outside the buffer.
  for (int y = std::max(top, 0); y < std::min(bottom, 480); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, 800); ++x) n += ScreenAt(x, y) == colour;
  }
  return n;
}

// Gives the main page two plain skins, one per look, and leaves the other pages without any. Three
// cells get rectangles and the rest stay empty, so a test can predict which pixels change.
class PageDrawingTest : public ShellTablesTest {
 protected:
  void SetUp() override {
    ShellTablesTest::SetUp();
    std::filesystem::create_directories(root_.Host("NandFlash/config"));
    std::uint32_t* screen = ce::testing::PrivateScreen();
    std::fill(screen, screen + 800 * 480, kBlank);
    shellState.pictures.mainPicture = SolidPicture(kNormal);
    shellState.pictures.mainPressedPicture = SolidPicture(kPressed);
    shellState.captionFontHeight = 24;
    shellState.captionColour = kWhite;
    for (Cell& cell : CellTable) cell.rect = RECT{0, 0, 0, 0};
    CellTable[0].rect = RECT{90, 70, 230, 180};
    CellTable[4].rect = RECT{330, 255, 470, 365};
    CellTable[6].rect = RECT{690, 395, 780, 465};
  }
  void TearDown() override {
    // The pictures go before the base call, which overwrites shellState and with it the only
    // handles to them.
    DeleteObject(shellState.pictures.mainPicture);
    DeleteObject(shellState.pictures.mainPressedPicture);
    ShellTablesTest::TearDown();
  }
  // DrawPage takes its language from the stored parameter, while the tests of DrawCell and
  // DrawCellCaptions set shellState.currentLanguage. A failed ASSERT here leaves only this helper,
  // not the calling test.
  void StoreLanguage(DWORD language) { ASSERT_TRUE(WriteParam(PARAM_LANGUAGE, &language, 4)); }

  static void ExpectCachesReleased() {
    for (const Page& page : PageTable) {
      EXPECT_EQ(page.normalCache.dc, nullptr);
      EXPECT_EQ(page.pressedCache.dc, nullptr);
    }
  }

  ce::testing::TempDeviceRoot root_;
};

TEST_F(PageDrawingTest, CellCopiesExactlyItsRectangleInItsLook) {
  // White caption pixels would upset the exact counts below.
  shellState.currentLanguage = 12;  // no captions
  struct Case {
    int look;
    std::uint32_t inside;
  } cases[] = {{LOOK_PRESSED, kPressed}, {LOOK_NORMAL, kNormal}, {3, kBlank}};
  // The cell measures 780 - 690 = 90 by 465 - 395 = 70, so 6300 of the 384000 pixels change. Look
  // 3 is neither normal nor pressed and must leave all of them blank.
  for (const Case& c : cases) {
    std::uint32_t* screen = ce::testing::PrivateScreen();
    std::fill(screen, screen + 800 * 480, kBlank);
    CellTable[6].look = c.look;
    DrawCell(nullptr, PAGE_MAIN, 6);
    EXPECT_EQ(CountIn(690, 395, 780, 465, c.inside), 90 * 70) << c.look;
    EXPECT_EQ(CountIn(0, 0, 800, 480, kBlank), c.inside == kBlank ? 800 * 480 : 800 * 480 - 90 * 70) << c.look;
    ExpectCachesReleased();
  }
}

TEST_F(PageDrawingTest, PageWithoutSkinCopiesNothingButItsCaption) {
  shellState.currentPage = PAGE_ASSISTANT;
  shellState.currentLanguage = 0;
  CellTable[7].rect = RECT{210, 140, 350, 250};
  CellTable[7].look = LOOK_PRESSED;
  DrawCell(nullptr, PAGE_ASSISTANT, 7);
  // All 140 * 110 = 15400 pixels stay blank although the caption's area starts at 225, inside the
  // cell. The text is centred between 225 and 315, around 270, and at a height of 24 it stays
  // below 250.
  EXPECT_EQ(CountIn(210, 140, 350, 250, kBlank), 140 * 110);
  EXPECT_GT(CountIn(190, 225, 370, 315, kWhite), 0);
  EXPECT_EQ(PageTable[PAGE_ASSISTANT].renderedLanguage, 0);
  ExpectCachesReleased();
}

TEST_F(PageDrawingTest, CaptionsLieBelowTheirCellsAndCellThreeShowsNone) {
  shellState.currentLanguage = 0;
  // Gives cell 3 a real rectangle, so that its missing caption cannot be put down to an empty one.
  CellTable[3].rect = RECT{90, 255, 230, 365};
  DrawCellCaptions(0, 5, static_cast<HWND>(nullptr));
  // Cell 0 "Navigation": centred in 70, 155, 250, 245, so below the cell's own rectangle.
  EXPECT_GT(CountIn(70, 180, 250, 245, kWhite), 50);
  EXPECT_EQ(CountIn(0, 0, 800, 180, kWhite), 0);
  // Nothing of the captions shows outside the caption rectangles of the cells that have one.
  EXPECT_EQ(CountIn(0, 245, 310, 480, kWhite), 0);  // cell 3 carries none
  // Cell 4's caption area follows from its rectangle: 330 - 20 = 310, 255 + 65 + 20 = 340, 470 +
  // 20 = 490 and 365 + 65 = 430.
  EXPECT_GT(CountIn(310, 340, 490, 430, kWhite), 0);  // cell 4 "Game"
}

TEST_F(PageDrawingTest, PageCarriesTitleAndCaptionsOfItsLanguage) {
  root_.Put("NandFlash/config/German_Unicode.txt", Utf16File(u"75=Hauptmenü\r\n51=Navigation\r\n"));
  // Spoils the title so that the check for "Tips" passes only if drawing in English restores the
  // guard texts.
  GuardTitle[0] = u'X';
  StoreLanguage(0);
  DrawPage(nullptr, PAGE_MAIN);
  EXPECT_GT(CountIn(300, 0, 500, 50, kWhite), 50);       // "Main Menu"
  EXPECT_GT(CountIn(70, 155, 250, 245, kWhite), 50);     // "Navigation"
  // A point outside the cells and texts, so it shows the page's normal skin.
  EXPECT_EQ(ScreenAt(10, 300), kNormal);
  EXPECT_EQ(std::u16string(GuardTitle), u"Tips");
  ExpectCachesReleased();

  // Simplified Chinese with no text for the title and cell 0 in the file: none drawn.
  StoreLanguage(11);
  DrawPage(nullptr, PAGE_MAIN);
  // The English title was on the screen before, so zero also proves that the skin is copied over
  // old text.
  EXPECT_EQ(CountIn(300, 0, 500, 50, kWhite), 0);
  EXPECT_EQ(CountIn(70, 155, 250, 245, kWhite), 0);
  EXPECT_EQ(PageTable[PAGE_MAIN].renderedLanguage, 11);

  StoreLanguage(1);
  DrawPage(nullptr, PAGE_MAIN);
  EXPECT_EQ(std::u16string(PageTable[PAGE_MAIN].titleAlt), u"Hauptmenü");
  EXPECT_GT(CountIn(300, 0, 500, 50, kWhite), 50);
}

}  // namespace
