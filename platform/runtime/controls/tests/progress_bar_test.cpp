// Progress bars: the range and position messages and what they hand back, and the bar drawn
// as far as the position reaches.
#include "control_fixture.h"

namespace controls_test {
namespace {

class ProgressBarTest : public ControlTest {};

TEST_F(ProgressBarTest, PositionMessagesHoldTheRangeAndReturnWhatWasBefore) {
  HWND bar = Make(PROGRESS_CLASSW, u"", WS_BORDER, 100, 100, 200, 20);
  struct Step {
    const char* what;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    LRESULT result;
    int position;  // PBM_GETPOS afterwards
  };
  const Step steps[] = {
      {"the default range", PBM_SETRANGE, 0, MAKELPARAM(0, 100), MAKELONG(0, 100), 0},
      {"a position", PBM_SETPOS, 50, 0, 0, 50},
      {"above the range", PBM_SETPOS, 150, 0, 50, 100},
      {"below the range", PBM_SETPOS, static_cast<WPARAM>(-5), 0, 100, 0},
      {"a step of ten", PBM_STEPIT, 0, 0, 0, 10},
      {"a new step", PBM_SETSTEP, 30, 0, 10, 10},
      {"delta", PBM_DELTAPOS, 85, 0, 10, 95},
      {"past the end starts over", PBM_STEPIT, 0, 0, 95, 25},
      {"a narrower range holds the position", PBM_SETRANGE, 0, MAKELPARAM(30, 60), MAKELONG(0, 100), 30},
      {"an empty range is refused", PBM_SETRANGE, 0, MAKELPARAM(60, 60), 0, 30},
      {"a reversed one too", PBM_SETRANGE32, 10, 5, 0, 30},
      {"a 32-bit range", PBM_SETRANGE32, static_cast<WPARAM>(-1000), 100000, MAKELONG(30, 60), 30},
      {"the low end", PBM_GETRANGE, TRUE, 0, -1000, 30},
      {"the high end", PBM_GETRANGE, FALSE, 0, 100000, 30},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(SendMessageW(bar, s.message, s.wparam, s.lparam), s.result) << s.what;
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), s.position) << s.what;
  }
  PBRANGE range{};
  SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  EXPECT_EQ(range.iLow, -1000);
  EXPECT_EQ(range.iHigh, 100000);
}

TEST_F(ProgressBarTest, TheBarFillsAsFarAsThePosition) {
  HWND bar = Make(PROGRESS_CLASSW, u"", WS_BORDER, 100, 100, 202, 20);
  SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  const COLORREF lit = GetSysColor(COLOR_HIGHLIGHT);
  // Inside the one-pixel frame and the gap round the bar.
  const RECT track{102, 102, 300, 118};
  EXPECT_EQ(Count(track, lit), 0);
  EXPECT_EQ(Pixel(100, 100), Xrgb(GetSysColor(COLOR_WINDOWFRAME)));

  SendMessageW(bar, PBM_SETPOS, 50, 0);
  Pump();
  RECT filled = Box(track, lit);
  EXPECT_EQ(filled.left, 102);
  // Half the track, to the block: blocks end short of the half or at it.
  EXPECT_GT(filled.right, 102 + 99 - 14);
  EXPECT_LE(filled.right, 102 + 99);
  EXPECT_EQ(Count(RECT{202, 102, 300, 118}, lit), 0);
  // Blocks have gaps of the face colour between them.
  EXPECT_GT(Count(RECT{102, 110, 201, 111}, GetSysColor(COLOR_BTNFACE)), 0);

  SetWindowLongW(bar, GWL_STYLE, GetWindowLongW(bar, GWL_STYLE) | PBS_SMOOTH);
  InvalidateRect(bar, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Count(RECT{102, 102, 201, 118}, lit), 99 * 16);
  SendMessageW(bar, PBM_SETPOS, 100, 0);
  Pump();
  EXPECT_EQ(Count(track, lit), 198 * 16);
  // A range as wide as 32 bits allow: the share is worked out without overflowing.
  SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(-2000000000), 2000000000);
  SendMessageW(bar, PBM_SETPOS, 1000000000, 0);
  Pump();
  EXPECT_EQ(Count(track, lit), 148 * 16);
}

}  // namespace
}  // namespace controls_test
