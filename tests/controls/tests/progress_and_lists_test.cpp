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
  // The rows a report's header takes from the list's top: its raised edge, its face, down to
  // the first row of the list's white.
  int HeaderHeight(const Area& report) {
    const int x = report.left + 4;
    int y = report.top + 1;
    while (y < report.bottom && device_.Pixel(x, y) != kFace) ++y;
    while (y < report.bottom && device_.Pixel(x, y) != kWhite) ++y;
    return y - report.top;
  }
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
  // A frame, a pixel of room, then the track.
  const Area bar = Place(kBar);
  const Area track{bar.left + 2, bar.top + 2, bar.right - 2, bar.bottom - 2};
  const int middle = track.CentreX(), row = bar.CentreY();
  const int lit_left = Count(Area{track.left, row, middle, row + 1}, kHighlight);
  EXPECT_GT(lit_left, (middle - track.left) * 2 / 3);
  EXPECT_EQ(Count(Area{middle, track.top, track.right, track.bottom}, kHighlight), 0);
  EXPECT_EQ(device_.Pixel(bar.left, bar.top), 0u);
  EXPECT_EQ(device_.Pixel(track.right - 6, row), kFace);
  const char* expected[] = {"60", "70", "80", "90", "100", "10"};
  for (const char* position : expected) {
    TapOn(kStep);
    EXPECT_EQ(State()["bar"], position);
  }
  EXPECT_LT(Count(Area{track.left, row, track.right, row + 1}, kHighlight), lit_left);
}

TEST_F(ProgressAndListsTest, ReportRowsShowUnderTheirHeaderOrWithoutOneAndATapChoosesARow) {
  const Area headed = Place(kReport), bare = Place(kReportNoHeader);
  EXPECT_EQ(device_.Pixel(headed.left + 22, headed.top + 5), kFace);
  EXPECT_EQ(device_.Pixel(bare.left + 24, bare.top + 2), kWhite);
  // The numbers, under the header and without one.
  const auto with = InkBands(Area{headed.left + 2, headed.top + HeaderHeight(headed), headed.left + 50,
                                  headed.bottom - 2}, kWhite);
  const auto without = InkBands(Area{bare.left + 2, bare.top + 2, bare.left + 50, bare.bottom - 2}, kWhite);
  ASSERT_EQ(with.size(), 3u);
  ASSERT_EQ(without.size(), 3u);
  EXPECT_GT(with[0].first, without[0].first);
  // The same rows, one header lower.
  EXPECT_EQ(with[1].first - with[0].first, without[1].first - without[0].first);
  // The results column.
  EXPECT_EQ(InkBands(Area{headed.left + 52, headed.top + HeaderHeight(headed), headed.right - 2, headed.bottom - 2},
                     kWhite)
                .size(),
            3u);

  auto mark = Mark();
  const int row = (with[1].first + with[1].second) / 2;
  Tap(headed.left + 12, row);
  EXPECT_EQ(Told(mark), (Lines{"notify 600 -7", "notify 600 -100 1 3", "notify 600 -101 1 3", "notify 600 -2 1"}));
  EXPECT_EQ(State()["report"], "1");
  EXPECT_EQ(device_.Pixel(headed.left + 3, row), kHighlight);
}

TEST_F(ProgressAndListsTest, TheIconViewScrollsByItsSpacingShowsOnlyItsRegionAndTakesTaps) {
  // Its region shows all but the 20 pixels at its right, so its scroll bar stays hidden and the
  // gallery shows there.
  const Area list = Place(kIcons);
  const Area strip{list.right - 20, list.top, list.right, list.bottom};
  const int shown = list.right - 20, height = list.bottom - list.top;
  EXPECT_EQ(Count(strip, kBackground), 20 * height);
  EXPECT_EQ(device_.Pixel(shown - 5, list.bottom - 8), 0x00ACACACu);
  const std::vector<std::uint32_t> second_row = Pixels(Area{list.left, list.top + 123, shown, list.top + 246});
  const std::vector<std::uint32_t> first_row = Pixels(Area{list.left, list.top, shown, list.top + 123});
  auto mark = Mark();
  TapOn(kDown);
  EXPECT_EQ(Told(mark), (Lines{"command 111 0"}));
  EXPECT_EQ(State()["icons"], "-1@123");
  EXPECT_EQ(Pixels(Area{list.left, list.top, shown, list.top + 123}), second_row);
  TapOn(kUp);
  EXPECT_EQ(State()["icons"], "-1@0");
  EXPECT_EQ(Pixels(Area{list.left, list.top, shown, list.top + 123}), first_row);
  EXPECT_EQ(Count(strip, kBackground), 20 * height);

  // The second icon of the first row is "app.EXE" (the labels sorted); a tap on the hidden
  // strip reaches no list.
  mark = Mark();
  Tap(strip.CentreX(), list.top + 92);
  EXPECT_EQ(Told(mark), Lines{});
  Tap(list.left + 150 + 75, list.top + 27);
  EXPECT_EQ(Told(mark), (Lines{"notify 700 -7", "notify 700 -100 1 3", "notify 700 -101 1 3", "notify 700 -2 1"}));
  EXPECT_EQ(State()["icons"], "1@0");
  // The chosen icon's label is lit.
  EXPECT_GT(Count(Area{list.left + 150, list.top + 52, list.left + 300, list.top + 92}, kHighlight), 0);
}

}  // namespace
}  // namespace controls_scenario
