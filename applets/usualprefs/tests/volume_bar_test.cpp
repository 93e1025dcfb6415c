// The volume bar's split between the pressed and the normal picture.
#include "usual/volume_bar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(VolumeBarTest, TheStepIsANinthOfTheWidthTruncatedTowardZero) {
  struct Case {
    RECT bar;
    DWORD level;
    LONG split;
  } cases[] = {
      {{100, 200, 550, 240}, 3, 250},
      {{100, 200, 560, 240}, 9, 559},
      {{100, 200, 560, 240}, 0, 100},
      {{600, 85, 100, 125}, 3, 435},                // a reversed bar steps to the left: -500 / 9 = -55
      {{INT_MAX, 0, INT_MIN, 10}, 9, INT_MIN + 3},  // worked out wide: no overflow
  };
  for (const Case& c : cases) {
    const VolumeBarParts parts = SplitVolumeBar(c.bar, c.level);
    EXPECT_EQ(parts.filled.left, c.bar.left);
    EXPECT_EQ(parts.filled.right, c.split) << c.bar.left << ".." << c.bar.right << " level " << c.level;
    EXPECT_EQ(parts.rest.left, c.split);
    EXPECT_EQ(parts.rest.right, c.bar.right);
    EXPECT_EQ(parts.filled.top, c.bar.top);
    EXPECT_EQ(parts.rest.bottom, c.bar.bottom);
  }
}

}  // namespace
