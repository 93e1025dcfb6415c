// Drawing objects and DCs: point fonts at the screen's resolution, objects selected in and
// out, a solid fill that leaves its colour behind, and objects that delete their handles.
#include "classlib/cdc.h"
#include "classlib/gdi_objects.h"
#include "window_fixture.h"

namespace classlib_test {
namespace {

class DrawingObjectsTest : public WindowTest {};

TEST_F(DrawingObjectsTest, PointFontsCountTenthsOfAPointAtTheScreensResolution) {
  struct Case {
    int tenths;
    LONG height;
  };
  // 96 pixels per inch: 18 points are 24 pixels, 10 points 13.33 and 8 points 10.67.
  const Case cases[] = {{180, -24}, {100, -13}, {80, -11}};
  for (const Case& c : cases) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(c.tenths, u"宋体"));
    LOGFONTW lf{};
    ASSERT_TRUE(font.GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, c.height) << c.tenths;
    EXPECT_EQ(lf.lfWeight, 0);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(std::u16string(lf.lfFaceName), u"宋体");
  }
}

TEST_F(DrawingObjectsTest, ATemporaryObjectIsOfTheClassOfItsHandlesObject) {
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  // The brush a stock brush replaces, taken back as the CBrush it is.
  CGdiObject* old = memory.SelectStockObject(BLACK_BRUSH);
  ASSERT_NE(old, nullptr);
  auto* brush = dynamic_cast<CBrush*>(old);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(memory.SelectObject(brush)->m_hObject, GetStockObject(BLACK_BRUSH));
  // Whichever FromHandle comes first, later ones get the same object of the handle's class.
  HGDIOBJ font = GetStockObject(SYSTEM_FONT);
  CGdiObject* general = CGdiObject::FromHandle(font);
  EXPECT_NE(dynamic_cast<CFont*>(general), nullptr);
  EXPECT_EQ(CFont::FromHandle(static_cast<HFONT>(font)), general);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 2, 2));
  EXPECT_EQ(CGdiObject::FromHandle(bitmap.m_hObject), &bitmap) << "a held handle gives its holder";
}

TEST_F(DrawingObjectsTest, SelectingGivesThePreviousObjectAndFillsLeaveTheirColour) {
  CDC screen;
  ASSERT_TRUE(screen.Attach(GetDC(nullptr)));
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap picture;
  ASSERT_TRUE(picture.CreateCompatibleBitmap(&screen, 20, 10));
  BITMAP info{};
  ASSERT_TRUE(picture.GetBitmap(&info));
  EXPECT_EQ(info.bmWidth, 20);
  CBitmap* previous = memory.SelectObject(&picture);
  ASSERT_NE(previous, nullptr);
  EXPECT_NE(previous->m_hObject, picture.m_hObject);

  memory.FillSolidRect(2, 3, 4, 5, RGB(10, 200, 30));
  EXPECT_EQ(GetPixel(memory, 2, 3), RGB(10, 200, 30));
  EXPECT_EQ(GetPixel(memory, 5, 7), RGB(10, 200, 30));
  EXPECT_EQ(GetPixel(memory, 6, 3), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(memory), RGB(10, 200, 30));

  CBrush red(RGB(255, 0, 0));
  CRect whole(0, 0, 20, 10);
  memory.FillRect(&whole, &red);
  EXPECT_EQ(GetPixel(memory, 19, 9), RGB(255, 0, 0));
  // Selected back, the picture can go.
  memory.SelectObject(previous);
  EXPECT_TRUE(picture.DeleteObject());
  ReleaseDC(nullptr, screen.Detach());
}

TEST_F(DrawingObjectsTest, AnObjectDeletesItsHandleWhenItGoes) {
  HGDIOBJ pen_handle;
  HRGN region_handle;
  {
    CPen pen(PS_SOLID, 1, RGB(1, 1, 1));
    CRgn region;
    CRect box(1, 2, 3, 4);
    ASSERT_TRUE(region.CreateRectRgnIndirect(&box));
    pen_handle = pen.m_hObject;
    region_handle = region;
    RECT bounds;
    EXPECT_EQ(GetRgnBox(region_handle, &bounds), SIMPLEREGION);
    EXPECT_EQ(CRect(bounds), box);
  }
  EXPECT_FALSE(DeleteObject(pen_handle));
  EXPECT_FALSE(DeleteObject(region_handle));
  // Making a second handle into the same object keeps the first.
  CBrush brush;
  ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
  HGDIOBJ first = brush.m_hObject;
  EXPECT_FALSE(brush.CreateSolidBrush(RGB(4, 5, 6)));
  EXPECT_EQ(brush.m_hObject, first);
}

}  // namespace
}  // namespace classlib_test
