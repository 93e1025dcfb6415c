// Push buttons: the pressed look while the pen is down, BN_CLICKED only for a release over the
// button, focus on a press, the space key, the disabled look and the dialog codes.
#include "control_fixture.h"

namespace controls_test {
namespace {

class ButtonTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    button_ = Make(u"BUTTON", u"OK", BS_PUSHBUTTON, 100, 100, 80, 30, 7);
  }
  HWND button_ = nullptr;
};

struct PenPath {
  const char* name;
  std::vector<POINT> moves;  // after the press at (140, 115)
  POINT release;
  bool clicks;
};

TEST_F(ButtonTest, OnlyAReleaseOverTheButtonClicks) {
  const PenPath paths[] = {
      {"tap", {}, {140, 115}, true},
      {"slide off and release outside", {{300, 300}}, {300, 300}, false},
      {"slide off and back", {{300, 300}, {150, 120}}, {150, 120}, true},
      {"release outside without a move", {}, {10, 10}, false},
  };
  for (const PenPath& path : paths) {
    SCOPED_TRACE(path.name);
    g_heard.clear();
    Pen(WM_LBUTTONDOWN, 140, 115);
    EXPECT_EQ(SendMessageW(button_, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    for (POINT p : path.moves) Pen(WM_MOUSEMOVE, p.x, p.y);
    Pen(WM_LBUTTONUP, path.release.x, path.release.y);
    EXPECT_EQ(SendMessageW(button_, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_EQ(g_heard, path.clicks ? std::vector<std::string>{Command(7, BN_CLICKED)} : std::vector<std::string>{});
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST_F(ButtonTest, PressedLookSinksTheEdgeAndThePressTakesTheFocus) {
  const RECT r = ScreenRect(button_);
  // Raised: the top-left edge is the highlight colour, the bottom-right the dark shadow.
  EXPECT_EQ(Pixel(r.left, r.top), Xrgb(GetSysColor(COLOR_BTNHIGHLIGHT)));
  EXPECT_EQ(Pixel(r.right - 1, r.bottom - 1), Xrgb(GetSysColor(COLOR_3DDKSHADOW)));
  // Inside the edges and the focus frame.
  const RECT text_area{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
  const RECT up_text = InkBox(text_area, GetSysColor(COLOR_BTNFACE));
  ASSERT_GT(up_text.right, up_text.left);

  Pen(WM_LBUTTONDOWN, 140, 115);
  EXPECT_EQ(GetFocus(), button_);
  EXPECT_EQ(Pixel(r.left, r.top), Xrgb(GetSysColor(COLOR_BTNSHADOW)));
  EXPECT_EQ(Pixel(r.right - 1, r.bottom - 1), Xrgb(GetSysColor(COLOR_BTNSHADOW)));
  // The label moves one pixel down and right.
  const RECT down_text = InkBox(text_area, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(down_text.left, up_text.left + 1);
  EXPECT_EQ(down_text.top, up_text.top + 1);
  Pen(WM_LBUTTONUP, 140, 115);
  EXPECT_EQ(Pixel(r.left, r.top), Xrgb(GetSysColor(COLOR_BTNHIGHLIGHT)));
}

TEST_F(ButtonTest, SpaceClicksTheFocusedButtonOnItsRelease) {
  SetFocus(button_);
  SendMessageW(button_, WM_KEYDOWN, VK_SPACE, 1);
  EXPECT_EQ(SendMessageW(button_, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
  EXPECT_TRUE(g_heard.empty());
  SendMessageW(button_, WM_KEYUP, VK_SPACE, 1);
  EXPECT_EQ(g_heard, std::vector<std::string>{Command(7, BN_CLICKED)});
  // Losing the focus in the middle of a press clicks nothing.
  g_heard.clear();
  SendMessageW(button_, WM_KEYDOWN, VK_SPACE, 1);
  SetFocus(host_);
  SendMessageW(button_, WM_KEYUP, VK_SPACE, 1);
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(ButtonTest, DisabledButtonIsGreyAndGetsNoPen) {
  const RECT r = ScreenRect(button_);
  const RECT face{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  EnableWindow(button_, FALSE);
  Pump();
  EXPECT_EQ(Count(face, GetSysColor(COLOR_BTNTEXT)), 0);
  EXPECT_GT(Count(face, GetSysColor(COLOR_GRAYTEXT)), 0);
  Tap(140, 115);
  EXPECT_TRUE(g_heard.empty());
  EnableWindow(button_, TRUE);
  Pump();
  EXPECT_GT(Count(face, GetSysColor(COLOR_BTNTEXT)), 0);
  Tap(140, 115);
  EXPECT_EQ(g_heard, std::vector<std::string>{Command(7, BN_CLICKED)});
}

TEST_F(ButtonTest, DialogCodesFollowTheDefaultStyleAndTheTextRepaints) {
  EXPECT_EQ(SendMessageW(button_, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  SendMessageW(button_, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessageW(button_, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  Pump();
  // The default button has a dark frame round its edge.
  const RECT r = ScreenRect(button_);
  EXPECT_EQ(Pixel(r.left, r.top), Xrgb(GetSysColor(COLOR_WINDOWFRAME)));
  EXPECT_EQ(GetWindowLongW(button_, GWL_STYLE) & WS_VISIBLE, static_cast<LONG>(WS_VISIBLE));

  const RECT face{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
  const int before = CountOther(face, GetSysColor(COLOR_BTNFACE));
  SetWindowTextW(button_, u"A much longer text");
  Pump();
  EXPECT_GT(CountOther(face, GetSysColor(COLOR_BTNFACE)), before);
  EXPECT_EQ(Text(button_), u"A much longer text");
  // BM_CLICK is a click of the program's own.
  SendMessageW(button_, BM_CLICK, 0, 0);
  EXPECT_EQ(g_heard, std::vector<std::string>{Command(7, BN_CLICKED)});
}

}  // namespace
}  // namespace controls_test
