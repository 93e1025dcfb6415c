// The artwork the build draws into the program: the card back, and the title strip whose
// return arrow lies over the window's exit spot.
#include <ce/ce.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ce_testing/bitmap_pixels.h"
#include "game/resource_ids.h"

namespace {

struct Picture {
  BITMAP info{};
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * info.bmWidth + x]; }
};

Picture Load(UINT id) {
  Picture p;
  p.pixels = ce::testing::ResourceBitmapPixels(id, &p.info);
  return p;
}

bool White(std::uint32_t c) { return c == 0xFFFFFF; }
bool Blue(std::uint32_t c) { return (c & 0xFF) > ((c >> 16) & 0xFF) + 40 && (c & 0xFF) > ((c >> 8) & 0xFF) + 20; }

// White pixels in the strip's columns [from, to).
int WhiteIn(const Picture& strip, int from, int to) {
  int n = 0;
  for (int y = 0; y < strip.info.bmHeight; ++y)
    for (int x = from; x < to; ++x) n += White(strip.At(x, y));
  return n;
}

TEST(ResourcesTest, PicturesHaveTheirSizesInTwentyFourBits) {
  const Picture back = Load(IDB_CARD_BACK);
  const Picture strip = Load(IDB_TITLE_STRIP);
  ASSERT_FALSE(back.pixels.empty());
  ASSERT_FALSE(strip.pixels.empty());
  EXPECT_EQ(back.info.bmWidth, 140);
  EXPECT_EQ(back.info.bmHeight, 200);
  EXPECT_EQ(strip.info.bmWidth, 800);
  EXPECT_EQ(strip.info.bmHeight, 30);
  EXPECT_EQ(back.info.bmBitsPixel, 24);
  EXPECT_EQ(strip.info.bmBitsPixel, 24);
  EXPECT_NE(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)), nullptr);
}

TEST(ResourcesTest, TheTitleStripIsABlueBarWithItsTitleLeftAndItsArrowOverTheExitSpot) {
  const Picture strip = Load(IDB_TITLE_STRIP);
  ASSERT_EQ(strip.pixels.size(), 800u * 30u);
  int blue = 0;
  for (std::uint32_t c : strip.pixels) blue += Blue(c);
  EXPECT_GT(blue, 800 * 30 * 8 / 10);
  EXPECT_GT(WhiteIn(strip, 0, 200), 60);  // the title
  EXPECT_EQ(WhiteIn(strip, 200, 753), 0);
  // The window draws the strip 2 pixels to the left: its columns from 753 on lie at x > 750.
  EXPECT_GT(WhiteIn(strip, 753, 800), 60);
}

}  // namespace
