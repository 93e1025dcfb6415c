// Statics: text placed by its style in the parent's colours, bitmaps shown at their own size
// with STM_SETIMAGE handing back the one before, and the pen going through to the parent.
#include "control_fixture.h"

namespace controls_test {
namespace {

class StaticTest : public ControlTest {};

TEST_F(StaticTest, TextSitsWhereItsStyleSaysOnTheParentsBrush) {
  struct Case {
    DWORD style;
    const char* where;
  };
  for (Case c : {Case{SS_LEFT, "left"}, Case{SS_CENTER, "centre"}, Case{SS_RIGHT, "right"}}) {
    SCOPED_TRACE(c.where);
    HWND label = Make(u"STATIC", u"Ab", c.style, 100, 100, 300, 30);
    const RECT r = ScreenRect(label);
    RECT ink = InkBox(r, GetSysColor(COLOR_STATIC));
    ASSERT_GT(ink.right, ink.left);
    const int left_room = ink.left - r.left, right_room = r.right - ink.right;
    if (c.style == SS_LEFT) {
      EXPECT_LT(left_room, 4);
    } else if (c.style == SS_RIGHT) {
      EXPECT_LT(right_room, 4);
    } else {
      EXPECT_LT(std::abs(left_room - right_room), 6);
    }
    // The background is the system's static colour.
    EXPECT_EQ(Pixel(r.right - 1, r.bottom - 1), Xrgb(GetSysColor(COLOR_STATIC)));
    DestroyWindow(label);
  }
  // A parent that answers WM_CTLCOLORSTATIC chooses the background.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  g_colour_answer = red;
  HWND label = Make(u"STATIC", u"", SS_LEFT, 100, 200, 50, 20);
  EXPECT_EQ(Pixel(120, 210), 0x00FF0000u);
  DestroyWindow(label);
  g_colour_answer = nullptr;
  DeleteObject(red);
}

TEST_F(StaticTest, SetImageShowsTheBitmapAtItsSizeAndReturnsThePreviousOne) {
  HWND picture = Make(u"STATIC", u"", SS_BITMAP, 50, 60, 200, 200);
  HBITMAP blue = SolidBitmap(40, 30, RGB(0, 0, 255));
  HBITMAP red = SolidBitmap(20, 10, RGB(255, 0, 0));
  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(blue)), 0);
  Pump();
  RECT r = ScreenRect(picture);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(r.right - r.left, 40);
  EXPECT_EQ(r.bottom - r.top, 30);
  EXPECT_EQ(Count(r, RGB(0, 0, 255)), 40 * 30);
  EXPECT_EQ(Pixel(95, 65), Xrgb(kHostColour));  // beyond the new size the parent shows

  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(red)),
            reinterpret_cast<LRESULT>(blue));
  EXPECT_EQ(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(red));
  Pump();
  EXPECT_EQ(Count(RECT{50, 60, 70, 70}, RGB(255, 0, 0)), 200);
  // Other image types, and statics that show text, take no bitmap.
  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(blue)), 0);
  EXPECT_EQ(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(red));
  HWND text = Make(u"STATIC", u"x", SS_LEFT, 300, 60, 50, 20);
  EXPECT_EQ(SendMessageW(text, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(blue)), 0);

  // With SS_CENTERIMAGE the control keeps its middle.
  HWND centred = Make(u"STATIC", u"", SS_BITMAP | SS_CENTERIMAGE, 400, 100, 100, 100);
  SendMessageW(centred, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(blue));
  r = ScreenRect(centred);
  EXPECT_EQ(r.left, 430);
  EXPECT_EQ(r.top, 135);
  DestroyWindow(picture);
  DestroyWindow(centred);
  DeleteObject(blue);
  DeleteObject(red);
}

TEST_F(StaticTest, PenGoesThroughUnlessTheStaticNotifies) {
  HWND plain = Make(u"STATIC", u"plain", SS_LEFT, 100, 100, 100, 20, 5);
  HWND notifying = Make(u"STATIC", u"notify", SS_LEFT | SS_NOTIFY, 100, 200, 100, 20, 6);
  EXPECT_EQ(ce::win::ChildAt(host_, 150, 110), host_);
  EXPECT_EQ(ce::win::ChildAt(host_, 150, 210), notifying);
  Tap(150, 210);
  EXPECT_EQ(g_heard, std::vector<std::string>{Command(6, STN_CLICKED)});
  EXPECT_EQ(SendMessageW(plain, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

}  // namespace
}  // namespace controls_test
