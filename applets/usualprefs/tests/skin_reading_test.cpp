// Reading one section of the settings file "usual": the moved blue labels, the colour
// defaults that repeat the component before them, and what a missing key gives.
#include <gtest/gtest.h>

#include <string>

#include "ce_testing/temp_device_root.h"
#include "usual/usual_skin.h"
#include "usual/usual_state.h"

namespace {

std::string Utf16File(const std::u16string& text) {
  // The byte order mark comes first, then each unit with its low byte in front: '=' becomes 3D 00.
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class SkinReadingTest : public ::testing::Test {
 protected:
  // The file has to be in place before emplace builds a new ConfFile from it. usualState outlives
  // the test, so each call replaces the settings an earlier one left there.
  void Load(const std::u16string& conf, LPCWSTR section) {
    root_.Put("nandflash/config/usual.conf", Utf16File(conf));
    usualState.usualConf.emplace(u"usual");
    LoadUsualSkin(section);
  }
  ce::testing::TempDeviceRoot root_;
};

// Both sections get these same lines, so a difference between the loaded rectangles comes from the
// section's name alone.
const std::u16string kLabels =
    u"volume_text_rect=10,100,200,140\n"
    u"key_volume_text_rect=10,250,100,290\n"
    u"language_text_rect=10,330,200,370\n"
    u"mute_text_rect=10,160,200,200\n"
    u"back_rect=690,395,780,465\n";

TEST_F(SkinReadingTest, BlueSectionMovesThreeLabelsGreenKeepsThem) {
  Load(u"[usual_blue]\n" + kLabels + u"[usual_green]\n" + kLabels, USUAL_SECTION_BLUE);
  // The blue labels move up by 40, and two of them also widen to the right: volume by 50 (200 to
  // 250), key volume by 100 (100 to 200), language not at all.
  EXPECT_TRUE(Same(usualState.volume_text_rect, RECT{10, 60, 250, 100}));
  EXPECT_TRUE(Same(usualState.key_volume_text_rect, RECT{10, 210, 200, 250}));
  EXPECT_TRUE(Same(usualState.language_text_rect, RECT{10, 290, 200, 330}));
  EXPECT_TRUE(Same(usualState.mute_text_rect, RECT{10, 160, 200, 200}));
  EXPECT_TRUE(Same(usualState.back_rect, RECT{690, 395, 780, 465}));

  // The second load starts from the file's numbers again and not from the moved ones, so the
  // volume label's top is back at 100.
  LoadUsualSkin(USUAL_SECTION_GREEN);
  EXPECT_TRUE(Same(usualState.volume_text_rect, RECT{10, 100, 200, 140}));
  EXPECT_TRUE(Same(usualState.key_volume_text_rect, RECT{10, 250, 100, 290}));
  EXPECT_TRUE(Same(usualState.language_text_rect, RECT{10, 330, 200, 370}));
}

TEST_F(SkinReadingTest, MissingKeysGiveEmptyRectanglesAndZeroes) {
  // The key stands in the blue section while green is loaded: a section does not borrow from the
  // other.
  Load(u"[usual_blue]\nmute_rect=1,2,3,4\n", USUAL_SECTION_GREEN);
  EXPECT_TRUE(Same(usualState.mute_rect, RECT{0, 0, 0, 0}));
  EXPECT_TRUE(Same(usualState.window_rect, RECT{0, 0, 0, 0}));
  EXPECT_EQ(usualState.pageFontHeight, 0);
  EXPECT_EQ(usualState.titleColour, 0u);
  EXPECT_EQ(usualState.picturePathNormal, u"");
  // The blue move applies even to labels the file lacks.
  LoadUsualSkin(USUAL_SECTION_BLUE);
  EXPECT_TRUE(Same(usualState.mute_rect, RECT{1, 2, 3, 4}));
  // From 0, 0, 0, 0 the move gives 0 - 40 = -40 for top and bottom and 0 + 50 = 50 for the right;
  // negative values are kept.
  EXPECT_TRUE(Same(usualState.volume_text_rect, RECT{0, -40, 50, -40}));
}

TEST_F(SkinReadingTest, ColourComponentsDefaultToTheOneReadBeforeThem) {
  struct Case {
    std::u16string keys;
    COLORREF title, page, scale;
  } cases[] = {
      {u"font_title_r=300\n", RGB(44, 44, 44), RGB(44, 44, 44), RGB(44, 44, 44)},  // low byte of 300
      {u"font_title_r=10\nfont_title_g=5\nfont_page_r=20\nfont_page_scale_g=30\n", RGB(10, 5, 10), RGB(20, 20, 20),
       RGB(20, 30, 20)},
      {u"font_page_b=7\nfont_page_scale_r=9\n", RGB(0, 0, 0), RGB(0, 0, 7), RGB(9, 9, 9)},
  };
  // A missing green or blue repeats the red of its own colour, and a missing red that of the
  // colour before it, in the order title, page, scale. In the second case the title's blue is
  // therefore 10, the red, and not the green's 5; in the third the page's blue of 7 does not reach
  // the scale, which is 9 throughout.
  for (const Case& c : cases) {
    Load(u"[usual_green]\n" + c.keys, USUAL_SECTION_GREEN);
    EXPECT_EQ(usualState.titleColour, c.title);
    EXPECT_EQ(usualState.pageColour, c.page);
    EXPECT_EQ(usualState.pageScaleColour, c.scale);
  }
}

}  // namespace
