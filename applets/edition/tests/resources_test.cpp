// The artwork the build draws into the program: two full-screen looks that differ only where
// the buttons are, and a 16-colour icon in two sizes.
#include <ce/ce.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ce_testing/bitmap_pixels.h"
#include "content/skin_layout.h"
#include "page/resource_ids.h"

namespace {

// Here the left and top edges belong to the button and the right and bottom ones do not, which
// counts the pixels a rectangle fills; the page's hit test also leaves out the left and top edges.
bool InButton(int x, int y) {
  for (const char* name : {"back", "reset"}) {
    const image::layout::Rect r = image::layout::RectOf(image::layout::kEditionAreas, name);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

TEST(ResourcesTest, TheTwoLooksAreFullScreenAndDifferOnlyOnTheButtons) {
  BITMAP normalInfo{}, pressedInfo{};
  const std::vector<std::uint32_t> normal = ce::testing::ResourceBitmapPixels(IDB_EDITION_NORMAL, &normalInfo);
  const std::vector<std::uint32_t> pressed = ce::testing::ResourceBitmapPixels(IDB_EDITION_PRESSED, &pressedInfo);
  // These are assertions that stop the test, because the loop below indexes both vectors and an
  // empty one would be read out of bounds.
  ASSERT_FALSE(normal.empty());
  ASSERT_FALSE(pressed.empty());
  for (const BITMAP& info : {normalInfo, pressedInfo}) {
    EXPECT_EQ(info.bmWidth, 800);
    EXPECT_EQ(info.bmHeight, 480);
    EXPECT_EQ(info.bmBitsPixel, 24);
  }
  int outside = 0, inside = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      // The mask drops the top byte, so two pixels differ only if their 24-bit colours do.
      const bool differs = (normal[y * 800 + x] & 0xFFFFFF) != (pressed[y * 800 + x] & 0xFFFFFF);
      (InButton(x, y) ? inside : outside) += differs;
    }
  }
  EXPECT_EQ(outside, 0);
  // The zero outside would also hold for two identical pictures, so a minimum of changed button
  // pixels is required as well.
  EXPECT_GT(inside, 1000) << "the pressed look hardly shows";
}

TEST(ResourcesTest, TheIconHasSixteenColourImagesOfThirtyTwoAndSixteen) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(IDI_EDITION), RT_GROUP_ICON);
  ASSERT_NE(found, nullptr);
  const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  // An icon group is a 6-byte header followed by 14-byte entries, so two images need 6 + 28 = 34
  // bytes; checking this first keeps the reads below in bounds.
  ASSERT_GE(SizeofResource(nullptr, found), 6u + 2 * 14);
  ASSERT_EQ(group[4], 2);
  for (int i = 0; i < 2; ++i) {
    // The entries start at bytes 6 and 20, with the larger image expected first.
    const BYTE* entry = group + 6 + 14 * i;
    EXPECT_EQ(entry[0], i == 0 ? 32 : 16);
    EXPECT_EQ(entry[1], i == 0 ? 32 : 16);
    EXPECT_EQ(entry[2], 16) << "colours";
    EXPECT_EQ(entry[6], 4) << "bits per pixel";
  }
  EXPECT_NE(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_EDITION)), nullptr);
}

}  // namespace
