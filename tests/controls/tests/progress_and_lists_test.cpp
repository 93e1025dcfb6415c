// On the device: the half-full progress bar and its steps, report rows with and without a
// header and a row chosen by tap, and the icon view: scrolled by exactly its spacing, clipped
// by its window region, an icon chosen by tap.
#include <gtest/gtest.h>

#include "gallery_scenario.h"

namespace controls_scenario {
namespace {

using Lines = std::vector<std::string>;

class ProgressAndListsTest : public GalleryTest {
 protected:
  // The rows of a strip of the screen that hold ink (any colour but `paper`), as bands.
  std::vector<std::pair<int, int>> InkBands(const Area& strip, std::uint32_t paper) {
    std::vector<std::pair<int, int>> bands;
    for (int y = strip.top; y < strip.bottom; ++y) {
      bool ink = Count(Area{strip.left, y, strip.right, y + 1}, paper) < strip.right - strip.left;
      if (!ink) continue;
      if (!bands.empty() && bands.back().second == y) {
        bands.back().second = y + 1;
      } else {
        bands.push_back({y, y + 1});
      }
    }
    return bands;
  }
};

TEST_F(ProgressAndListsTest, TheBarIsHalfFullAndStepsStartOverPastTheEnd) {
  // The bar covers 8,160 to 308,180: a frame, a pixel of room, then 296 pixels of track.
  const int lit_left = Count(Area{10, 170, 158, 171}, kHighlight);
  EXPECT_GT(lit_left, 100);
  EXPECT_EQ(Count(Area{158, 162, 306, 178}, kHighlight), 0);
  EXPECT_EQ(device_.Pixel(8, 160), 0u);
  EXPECT_EQ(device_.Pixel(300, 170), kFace);
  const char* expected[] = {"60", "70", "80", "90", "100", "10"};
  for (const char* position : expected) {
    Tap(640, 335);  // "Step"
    EXPECT_EQ(State()["bar"], position);
  }
  EXPECT_EQ(Count(Area{10, 170, 306, 171}, kHighlight) < lit_left, true);
}

TEST_F(ProgressAndListsTest, ReportRowsShowUnderTheirHeaderOrWithoutOneAndATapChoosesARow) {
  // With a header (8,190 to 188,320) and without (196,190 to 376,320).
  EXPECT_EQ(device_.Pixel(30, 195), kFace);
  EXPECT_EQ(device_.Pixel(220, 192), kWhite);
  const auto with = InkBands(Area{10, 212, 58, 318}, kWhite);     // the numbers under the header
  const auto without = InkBands(Area{198, 192, 246, 318}, kWhite);
  ASSERT_EQ(with.size(), 3u);
  ASSERT_EQ(without.size(), 3u);
  EXPECT_GT(with[0].first, without[0].first);
  // The same rows, one header lower.
  EXPECT_EQ(with[1].first - with[0].first, without[1].first - without[0].first);
  EXPECT_EQ(InkBands(Area{60, 212, 186, 318}, kWhite).size(), 3u);  // the results column

  auto mark = Mark();
  const int row = (with[1].first + with[1].second) / 2;
  Tap(20, row);
  EXPECT_EQ(Told(mark), (Lines{"notify 600 -7", "notify 600 -100 1 3", "notify 600 -101 1 3", "notify 600 -2 1"}));
  EXPECT_EQ(State()["report"], "1");
  EXPECT_EQ(device_.Pixel(11, row), kHighlight);
}

TEST_F(ProgressAndListsTest, TheIconViewScrollsByItsSpacingShowsOnlyItsRegionAndTakesTaps) {
  // The list covers 400,8 to 730,308; its region shows 400 to 710, so its scroll bar stays
  // hidden and the gallery shows there.
  EXPECT_EQ(Count(Area{710, 8, 730, 308}, kBackground), 20 * 300);
  EXPECT_EQ(device_.Pixel(705, 300), 0x00ACACACu);
  const std::vector<std::uint32_t> second_row = Pixels(Area{400, 8 + 123, 710, 8 + 246});
  const std::vector<std::uint32_t> first_row = Pixels(Area{400, 8, 710, 8 + 123});
  auto mark = Mark();
  Tap(445, 335);  // "Down"
  EXPECT_EQ(Told(mark), (Lines{"command 111 0"}));
  EXPECT_EQ(State()["icons"], "-1@123");
  EXPECT_EQ(Pixels(Area{400, 8, 710, 8 + 123}), second_row);
  Tap(543, 335);  // "Up"
  EXPECT_EQ(State()["icons"], "-1@0");
  EXPECT_EQ(Pixels(Area{400, 8, 710, 8 + 123}), first_row);
  EXPECT_EQ(Count(Area{710, 8, 730, 308}, kBackground), 20 * 300);

  // The second icon of the first row is "app.EXE" (the labels sorted); a tap on the hidden
  // strip reaches no list.
  mark = Mark();
  Tap(720, 100);
  EXPECT_EQ(Told(mark), Lines{});
  Tap(625, 35);
  EXPECT_EQ(Told(mark), (Lines{"notify 700 -7", "notify 700 -100 1 3", "notify 700 -101 1 3", "notify 700 -2 1"}));
  EXPECT_EQ(State()["icons"], "1@0");
  // The chosen icon's label is lit.
  EXPECT_GT(Count(Area{550, 60, 700, 100}, kHighlight), 0);
}

}  // namespace
}  // namespace controls_scenario
