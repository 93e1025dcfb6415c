// The page's buttons under the pen and the transition of its paint, on a page without a
// window.
#include <gtest/gtest.h>

#include <vector>

#include "page/edition_dlg.h"
#include "page/edition_skin.h"
#include "page/page_paint.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The boxes are globals, so they are set again before each test; one that moves a button does not
// disturb the next.
class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_boxBack = ToSkinBox(RECT{690, 395, 780, 465});
    g_boxReset = ToSkinBox(RECT{250, 395, 550, 465});
  }
  CEditionDlg page_;
};

TEST_F(PageTest, ButtonEdgesAreOutsideAndTheResetButtonWinsWhereBothAre) {
  struct Case {
    int x, y, button;
  } cases[] = {
      {735, 430, BUTTON_BACK},  {691, 396, BUTTON_BACK},  {779, 464, BUTTON_BACK},
      {690, 430, BUTTON_NONE},  {735, 395, BUTTON_NONE},  {780, 430, BUTTON_NONE},
      {735, 465, BUTTON_NONE},  {251, 396, BUTTON_RESET}, {550, 430, BUTTON_NONE},
      {600, 430, BUTTON_NONE},
  };
  // The cases pair the first points inside a button with points exactly on its edges: 691,396 hits
  // the back button, while x = 690 or y = 395 misses it.
  for (const Case& c : cases) EXPECT_EQ(page_.HitTestButtons(c.x, c.y), c.button) << c.x << "," << c.y;

  // Overlapping buttons: the common part is the reset button's.
  g_boxReset = ToSkinBox(RECT{600, 380, 720, 450});
  // The point 700,420 lies in both boxes, whereas 750,420 is past the reset button's right edge at
  // 720 and hits just the back button.
  EXPECT_EQ(page_.HitTestButtons(700, 420), BUTTON_RESET);
  EXPECT_TRUE(Same(page_.m_rcPressed, RECT{600, 380, 720, 450}));
  EXPECT_EQ(page_.HitTestButtons(750, 420), BUTTON_BACK);
  EXPECT_TRUE(Same(page_.m_rcPressed, RECT{690, 395, 780, 465}));
  // A miss leaves the rectangle of the last hit.
  EXPECT_EQ(page_.HitTestButtons(10, 10), BUTTON_NONE);
  EXPECT_TRUE(Same(page_.m_rcPressed, RECT{690, 395, 780, 465}));
}

// One recorded call, either a pause with its time or a copy with its geometry. Fields that do not
// apply are zero, so whole pieces can be compared.
struct Piece {
  bool pause;
  DWORD ms;
  int x, y, width, height, sx, sy;
  bool operator==(const Piece&) const = default;
};

// Stands in for the device contexts and keeps the calls in order, which lets the tests check a
// transition without a screen.
class Recorder : public TransitionPieces {
 public:
  void Copy(int x, int y, int width, int height, int sx, int sy) override {
    pieces.push_back(Piece{false, 0, x, y, width, height, sx, sy});
  }
  void Pause(DWORD ms) override { pieces.push_back(Piece{true, ms, 0, 0, 0, 0, 0, 0}); }
  std::vector<Piece> pieces;
};

// The page's copy starts at the back buffer's origin wherever the window lies, and paces the
// rows with 1 ms.
TEST_F(PageTest, RowsTakeTwoHundredFortyOneStepsOfOneMillisecond) {
  // The window is placed off the origin so that using its left or top in the copy would show up in
  // the recorded coordinates.
  g_boxWindow = ToSkinBox(RECT{10, 20, 810, 500});
  g_nTransitionEffect = TRANSITION_ROWS;
  Recorder recorder;
  PlayPageTransition(recorder);
  ASSERT_EQ(recorder.pieces.size(), 241u * 3);
  // Each step is one pause and two single-row copies, hence 241 x 3 = 723 pieces. The first copy
  // climbs the even rows from 480 to 0, the second descends the odd ones from 1 to 481. Together
  // they cover rows 0 to 479; row 480 at the first step and row 481 at the last lie just below the
  // page.
  for (int step = 0; step <= 240; ++step) {
    const int i = 2 * step;
    EXPECT_EQ(recorder.pieces[3 * step], (Piece{true, 1, 0, 0, 0, 0, 0, 0})) << step;
    EXPECT_EQ(recorder.pieces[3 * step + 1], (Piece{false, 0, 0, 480 - i, 800, 1, 0, 480 - i})) << step;
    EXPECT_EQ(recorder.pieces[3 * step + 2], (Piece{false, 0, 0, i + 1, 800, 1, 0, i + 1})) << step;
  }
  EXPECT_EQ(g_nTransitionEffect, TRANSITION_ROWS);
}

TEST_F(PageTest, AnUnknownEffectIsAPlainCopyForTheRestOfTheRun) {
  g_boxWindow = ToSkinBox(RECT{0, 0, 800, 480});
  g_nTransitionEffect = 7;
  // The second round matters: the first replaces the 7 in the global, and the next paint must
  // still give the same single copy.
  for (int paint = 0; paint < 2; ++paint) {
    Recorder recorder;
    PlayPageTransition(recorder);
    EXPECT_EQ(recorder.pieces, (std::vector<Piece>{Piece{false, 0, 0, 0, 800, 480, 0, 0}})) << paint;
  }
  EXPECT_EQ(g_nTransitionEffect, TRANSITION_PLAIN);
}

}  // namespace
