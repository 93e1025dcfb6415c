// Reading the skin file "edition": each rectangle defaulting to the one produced above it, the
// colour components repeating the one before them, each taken modulo 256.
#include <gtest/gtest.h>

#include <string>

#include "ce_testing/temp_device_root.h"
#include "content/utf16_text.h"
#include "page/edition_skin.h"

// Found by argument lookup, beside the type.
bool operator==(const SkinBox& a, const SkinBox& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
void PrintTo(const SkinBox& b, std::ostream* os) { *os << b.left << "," << b.top << " " << b.width << "x" << b.height; }

namespace {

class SkinTest : public ::testing::Test {
 protected:
  void Load(const std::u16string& conf) {
    const image::Bytes file = image::Utf16leWithBom(conf);
    root_.Put("NandFlash/config/edition.conf", std::string(file.begin(), file.end()));
    ReadEditionSkinFile();
    LoadEditionSkin();
  }
  ce::testing::TempDeviceRoot root_;
};

const std::u16string kWindow = u"[window_rect]\nrect=0,0,800,480\n";
const std::u16string kRows = u"[row_show]\nrect=60,70,740,115\n";
const std::u16string kBack = u"[back]\nrect=690,395,780,465\n";

TEST_F(SkinTest, EachMissingRectangleTakesTheOneAboveIt) {
  struct Case {
    const char* name;
    std::u16string conf;
    SkinBox rows, back, reset;
  } cases[] = {
      {"all four", kWindow + kRows + kBack + u"[reset]\nrect=250,395,550,465\n",
       {60, 70, 680, 45}, {690, 395, 90, 70}, {250, 395, 300, 70}},
      {"no reset", kWindow + kRows + kBack, {60, 70, 680, 45}, {690, 395, 90, 70}, {690, 395, 90, 70}},
      {"no row_show", kWindow + kBack, {0, 0, 800, 480}, {690, 395, 90, 70}, {690, 395, 90, 70}},
      {"only the window", kWindow, {0, 0, 800, 480}, {0, 0, 800, 480}, {0, 0, 800, 480}},
      {"a malformed back", kWindow + kRows + u"[back]\nrect=1,2,3\n", {60, 70, 680, 45}, {60, 70, 680, 45},
       {60, 70, 680, 45}},
      {"nothing", u"[font]\nfontsize=20\n", {}, {}, {}},
  };
  for (const Case& c : cases) {
    Load(c.conf);
    EXPECT_EQ(g_boxRows, c.rows) << c.name;
    EXPECT_EQ(g_boxBack, c.back) << c.name;
    EXPECT_EQ(g_boxReset, c.reset) << c.name;
  }
  // The title has a default of its own.
  Load(u"[title_rect]\nrect=20,0,500,50\n");
  EXPECT_EQ(g_rcTitle.right, 500);
  EXPECT_EQ(g_boxWindow, SkinBox{});
}

TEST_F(SkinTest, ColourComponentsRepeatTheOneBefore) {
  struct Case {
    const char* name;
    std::u16string font;
    COLORREF page, up, down;
  } cases[] = {
      {"none", u"", RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)},
      {"red of the page only", u"page_r=300\n", RGB(44, 44, 44), RGB(44, 44, 44), RGB(44, 44, 44)},
      {"each given",
       u"page_r=1\npage_g=2\npage_b=3\nbutton_up_r=4\nbutton_up_g=5\nbutton_up_b=6\n"
       u"button_down_r=7\nbutton_down_g=8\nbutton_down_b=9\n",
       RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)},
      // The green of the page is not the default of any red.
      {"greens and blues", u"page_r=10\npage_g=20\nbutton_up_b=30\n", RGB(10, 20, 10), RGB(10, 10, 30),
       RGB(10, 10, 10)},
      {"the down red alone", u"button_down_r=-1\n", RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)},
  };
  for (const Case& c : cases) {
    Load(u"[font]\nfontsize=26\n" + c.font);
    EXPECT_EQ(g_nFontSize, 26) << c.name;
    EXPECT_EQ(g_crPageText, c.page) << c.name;
    EXPECT_EQ(g_crButtonUpText, c.up) << c.name;
    EXPECT_EQ(g_crButtonDownText, c.down) << c.name;
  }
}

TEST_F(SkinTest, AbsurdRectanglesStayWithinTheIntRange) {
  // The width is held at the int range, so the right edge comes back short of the one read.
  Load(u"[window_rect]\nrect=-2147483648,0,2147483647,10\n");
  EXPECT_EQ(g_boxWindow.width, INT32_MAX);
  EXPECT_EQ(BoxRect(g_boxWindow).right, -1);
  Load(u"[window_rect]\nrect=2147483647,0,-2147483648,10\n");
  EXPECT_EQ(g_boxWindow.width, INT32_MIN);
  EXPECT_EQ(BoxRect(g_boxWindow).right, -1);
}

}  // namespace
