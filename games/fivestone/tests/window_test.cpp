// The window in this process, without a device: where taps land, and paints that leave no
// drawing object behind.
#include <gtest/gtest.h>

#include <ce/ce.h>

#include <cstdlib>

#include "ce_testing/drawing_objects.h"
#include "ce_testing/private_screen.h"
#include "window/board_taps.h"
#include "window/five_chess_dlg.h"
#include "window/resource_ids.h"

namespace {

// The points straddle cell edges. With the column origin at 197 and a pitch of 27, x = 224 gives
// 27 / 27 = 1 and 223 still gives 0; on the left, 171 gives -26 / 27 = 0 and 170 gives -1. The
// value 15 at x = 602 is one past the last column.
TEST(Taps, APointMapsToItsCellTruncatingTowardZero) {
  struct Case {
    int x, y;
    BoardCell cell;
  };
  const Case cases[] = {
      {171, 100, {0, 2}},  {223, 100, {0, 2}},  {224, 100, {1, 2}},   {170, 100, {-1, 2}},
      {601, 100, {14, 2}}, {602, 100, {15, 2}}, {300, 0, {3, 0}},     {300, 52, {3, 0}},
      {300, 53, {3, 1}}, {300, 430, {3, 14}}, {300, 431, {3, 15}}, {300, 10, {3, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(TapToCell(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(Taps, TheCloseSpotIsTheTopRightCornerWithBothEdgesIn) {
  struct Case {
    int x, y;
    bool in;
  };
  const Case cases[] = {{765, 0, true},  {800, 40, true},  {780, 20, true},   {764, 20, false},
                        {780, 41, false}, {780, -1, false}, {801, 20, false}};
  for (const Case& c : cases) EXPECT_EQ(InCloseSpot(c.x, c.y, 800), c.in) << c.x << "," << c.y;
}

class WindowTest : public ::testing::Test {
 protected:
  // Runs before the first window is made, so that no device root inherited from the environment is
  // picked up.
  static void SetUpTestSuite() { unsetenv("DEVSIM_ROOT"); }
  void SetUp() override {
    ASSERT_TRUE(dlg_.Create(IDD_FIVESTONE));
    Pump();
  }
  void TearDown() override {
    dlg_.DestroyWindow();
    Pump();
  }
  static void Pump() {
    // PeekMessageW returns once the queue is empty, where GetMessageW would block the test.
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  void Repaint() {
    dlg_.Invalidate(TRUE);
    dlg_.UpdateWindow();
    Pump();
  }

  CFiveChessDlg dlg_;
};

TEST_F(WindowTest, RepaintsLeaveNoDrawingObjectBehind) {
  // Stones and the winning line too, so that every part of the paint runs.
  for (int x = 3; x < 7; ++x) dlg_.m_engine.board[x * 15 + 7] = 2;
  // Columns 3 to 6 of row 7 are already filled, at board indices 52 to 97 in steps of 15, so this
  // stone makes five in a row for CheckFive.
  ASSERT_TRUE(dlg_.m_engine.PlaceDarkStone(7, 7));
  ASSERT_TRUE(dlg_.m_engine.CheckFive(1, 7, 7));
  Repaint();
  // Counted after one full paint, so that objects made once and kept are part of the baseline.
  const std::size_t held = ce::testing::LiveDrawingObjects();
  std::uint32_t& frame = ce::testing::PrivateScreen()[100 * 800 + 100];
  for (int i = 0; i < 20; ++i) {
    // Cleared each round, so that the colour found below can only come from this round's paint.
    frame = 0;
    Repaint();
    ASSERT_EQ(frame, 0xCFA988u) << "the frame painted again";
  }
  EXPECT_EQ(ce::testing::LiveDrawingObjects(), held);
}

}  // namespace
