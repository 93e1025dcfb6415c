// Painting: a window that a hidden window uncovers repaints the uncovered part, and only the
// pixels a window owns take its drawing.
#include <gtest/gtest.h>

#include "probe_device.h"

namespace platform_test {
namespace {

constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kRed = 0xFF0000;

class PaintingTest : public ProbeTest {};

TEST_F(PaintingTest, HidingAWindowRepaintsTheOneBelow) {
  StartProbe("Lower --color 0000FF");
  EXPECT_EQ(device_.Pixel(200, 200), kBlue);
  StartProbe("Upper --rect 100,100,300,300 --color FF0000 --on-tap hide");
  EXPECT_EQ(device_.Pixel(100, 100), kRed);
  EXPECT_EQ(device_.Pixel(299, 299), kRed);
  EXPECT_EQ(device_.Pixel(99, 100), kBlue);
  EXPECT_EQ(device_.Pixel(300, 299), kBlue);
  std::uint64_t from = device_.JournalSize();

  // The tap returns once the hidden window's program and the uncovered one's have done.
  auto tap = device_.Tap(200, 200);
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->outcome, devsim::kind::InputOutcome::kHandled);
  // Nobody draws pixels that nobody repaints: blue here proves the lower window painted.
  for (auto [x, y] : {std::pair{100, 100}, {200, 200}, {299, 299}})
    EXPECT_EQ(device_.Pixel(x, y), kBlue) << x << "," << y;
  EXPECT_EQ(ProbeLines("Lower", from), std::vector<std::string>{"paint 2"});
}

TEST_F(PaintingTest, ACoveredWindowCannotDrawOverTheOneAboveIt) {
  StartProbe("Lower --color 0000FF");
  StartProbe("Upper --rect 100,100,300,300 --color FF0000 --on-tap invalidate=Lower");
  std::uint64_t from = device_.JournalSize();
  // The upper window has all of the lower one painted again, the part it covers included.
  ASSERT_TRUE(device_.Tap(200, 200));
  EXPECT_EQ(ProbeLines("Lower", from), std::vector<std::string>{"paint 2"});
  EXPECT_EQ(device_.Pixel(200, 200), kRed);
  EXPECT_EQ(device_.Pixel(100, 100), kRed);
  EXPECT_EQ(device_.Pixel(99, 99), kBlue);
  EXPECT_EQ(ProbeLines("Upper", from), (std::vector<std::string>{"pen down 100,100", "pen up 100,100"}));
}

}  // namespace
}  // namespace platform_test
