/*
 * Draws shapes, lines and single pixels on small bitmaps and compares the result with pictures
 * written as rows of characters. Shape does the shared work: it prepares the bitmap, pen and
 * brush, runs a drawing callback and turns the pixels into text through the legend. The last test
 * also draws on a test screen, where pixel ownership limits the drawing in addition to the clip.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi/screen_target.h"
#include "gdi_fixture.h"

namespace {

using gdi_test::Dib;
using gdi_test::Picture;
using Rows = std::vector<std::string>;

const COLORREF kBack = RGB(90, 90, 90), kPen = RGB(255, 0, 0), kBrush = RGB(0, 0, 255);
// The three colours must stay distinct to serve as keys; a pixel of any other colour, such as a
// blended edge, appears as '?' and fails the comparison.
const std::map<COLORREF, char> kLegend{{kBack, '.'}, {kPen, '#'}, {kBrush, 'o'}};

// Draws on a w x h bitmap of the background colour with a red pen (or none) and a blue brush
// (or none).
template <class Draw>
Rows Shape(int w, int h, Draw draw, int pen_width = 1, bool pen = true, bool brush = true) {
  Dib dib(w, h, 32);
  dib.Fill(kBack);
  HPEN p = CreatePen(pen ? PS_SOLID : PS_NULL, pen_width, kPen);
  HBRUSH b = CreateSolidBrush(kBrush);
  HGDIOBJ old_pen = SelectObject(dib.dc, p);
  // The blue brush is made even when the null brush is selected in its place, so the cleanup below
  // is the same in both cases.
  HGDIOBJ old_brush = SelectObject(dib.dc, brush ? static_cast<HGDIOBJ>(b) : GetStockObject(NULL_BRUSH));
  // The callback's result is checked here, so a callback can report a failure of its own by
  // returning FALSE.
  EXPECT_TRUE(draw(dib.dc));
  SelectObject(dib.dc, old_pen);
  SelectObject(dib.dc, old_brush);
  EXPECT_TRUE(DeleteObject(p));
  EXPECT_TRUE(DeleteObject(b));
  return Picture(dib, kLegend);
}

TEST(Shapes, PixelTables) {
  struct Case {
    const char* name;
    int w, h;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    BOOL (*draw)(HDC);
    int pen_width;
    bool pen, brush;
    Rows want;
  };
  // Right and bottom are exclusive: Rectangle(1, 1, 6, 5) has its outline on columns 1 and 5 and
  // rows 1 and 4. Without a pen the fill also stops one short, so (1, 1, 5, 4) fills columns 1 to
  // 3 and rows 1 to 2.
  const Case cases[] = {
      {"rectangle", 7, 6, [](HDC dc) { return Rectangle(dc, 1, 1, 6, 5); }, 1, true, true,
       {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
      {"corners in either order", 7, 6, [](HDC dc) { return Rectangle(dc, 6, 5, 1, 1); }, 1, true, true,
       {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
      {"rectangle, no pen: one column and row less", 6, 5, [](HDC dc) { return Rectangle(dc, 1, 1, 5, 4); }, 1,
       false, true, {"......", ".ooo..", ".ooo..", "......", "......"}},
      {"rectangle, no brush", 5, 4, [](HDC dc) { return Rectangle(dc, 0, 0, 5, 4); }, 1, true, false,
       {"#####", "#...#", "#...#", "#####"}},
      {"rectangle, 2-pixel pen", 6, 6, [](HDC dc) { return Rectangle(dc, 0, 0, 6, 6); }, 2, true, true,
       {"######", "######", "##oo##", "##oo##", "######", "######"}},
      {"ellipse", 9, 7, [](HDC dc) { return Ellipse(dc, 1, 1, 8, 6); }, 1, true, true,
       {".........", "..#####..", ".##ooo##.", ".#ooooo#.", ".##ooo##.", "..#####..", "........."}},
      {"round rectangle", 8, 6, [](HDC dc) { return RoundRect(dc, 0, 0, 8, 6, 4, 4); }, 1, true, true,
       {".######.", "#oooooo#", "#oooooo#", "#oooooo#", "#oooooo#", ".######."}},
      {"round rectangle, corners larger than the box", 7, 5, [](HDC dc) { return RoundRect(dc, 0, 0, 7, 5, 70, 50); },
       1, true, true, {".#####.", "##ooo##", "#ooooo#", "##ooo##", ".#####."}},
      {"fill rect ignores the pen, right and bottom exclusive", 5, 4,
       [](HDC dc) {
         RECT r{1, 1, 4, 3};
         HBRUSH b = CreateSolidBrush(kBrush);
         int done = FillRect(dc, &r, b);
         DeleteObject(b);
         return done;
       },
       1, true, true, {".....", ".ooo.", ".ooo.", "....."}},
      {"empty and off-bitmap shapes draw nothing", 4, 3,
       [](HDC dc) {
         // A shape of zero width, one wholly off the bitmap and a huge one starting outside it all
         // have to report success. The huge coordinates fit in 32 bits, but twice their value does
         // not.
         return static_cast<BOOL>(Rectangle(dc, 1, 1, 1, 3) && Ellipse(dc, -50, -50, -10, -10) &&
                                  RoundRect(dc, 10, 10, 2000000000, 2000000000, 5, 5));
       },
       1, true, true, {"....", "....", "...."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shape(c.w, c.h, c.draw, c.pen_width, c.pen, c.brush), c.want) << c.name;
  }
}

TEST(Shapes, EllipseIsSymmetricAndTouchesItsBox) {
  // The close spot of the gomoku window: 27 x 20.
  Rows rows = Shape(27, 20, [](HDC dc) { return Ellipse(dc, 0, 0, 27, 20); });
  for (int y = 0; y < 20; ++y) {
    std::string mirrored(rows[y].rbegin(), rows[y].rend());
    EXPECT_EQ(rows[y], mirrored) << y;
    // With 20 rows, row y pairs with row 19 - y, and rows 9 and 10 form the middle. The width of
    // 27 is odd, so column 13 is the single centre column.
    EXPECT_EQ(rows[y], rows[19 - y]) << y;
  }
  EXPECT_NE(rows[0].find('#'), std::string::npos);
  // The top row is outline alone; the brush starts further down.
  EXPECT_EQ(rows[0].find('o'), std::string::npos);
  EXPECT_EQ(rows[10].front(), '#');
  EXPECT_EQ(rows[10].back(), '#');
  EXPECT_EQ(rows[10][13], 'o');
  EXPECT_EQ(rows[0].front(), '.');
}

TEST(Shapes, LinesLeaveOutTheirLastPoint) {
  auto lines = [](HDC dc) {
    POINT old{};
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 4, 0);     // across
    MoveToEx(dc, 0, 2, &old);
    // The position is the end point (4,0) although that pixel was not drawn: the line covered
    // columns 0 to 3.
    if (old.x != 4 || old.y != 0) return FALSE;
    // Draws (0,2), (1,3) and (2,4); the end point (3,5) appears only because the next line starts
    // there.
    LineTo(dc, 3, 5);     // diagonal
    LineTo(dc, 3, 2);     // up, from where the last one ended
    // The corner (5,3) is drawn as the start of the second segment, while the final point (6,3) is
    // left out.
    POINT corner[] = {{5, 5}, {5, 3}, {6, 3}};
    return Polyline(dc, corner, 3);
  };
  EXPECT_EQ(Shape(7, 6, lines), (Rows{"####...", ".......", "#......", ".#.#.#.", "..##.#.", "...#.#."}));
  // A line reaching far off the bitmap crosses it where it should.
  EXPECT_EQ(Shape(5, 3, [](HDC dc) { MoveToEx(dc, -2000000000, -2000000000, nullptr); return LineTo(dc, 2000000000, 2000000000); }),
            (Rows{"#....", ".#...", "..#.."}));
  // No pen, no line; the position still moves.
  EXPECT_EQ(Shape(3, 1, [](HDC dc) { MoveToEx(dc, 0, 0, nullptr); return LineTo(dc, 3, 0); }, 1, false),
            (Rows{"..."}));
}

TEST(Shapes, PixelsRoundTripInTheBitmapsFormat) {
  Dib rgb(2, 2, 24), narrow(2, 2, 16);
  EXPECT_EQ(SetPixel(rgb.dc, 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(rgb.dc, 1, 1), RGB(1, 2, 3));
  EXPECT_EQ(rgb.Get(1, 1), RGB(1, 2, 3));
  // 5 bits a channel: the colour set is the one the bitmap holds.
  EXPECT_EQ(SetPixel(narrow.dc, 0, 0, RGB(0x87, 0x40, 0xFF)), RGB(0x84, 0x42, 0xFF));
  // Red 0x87 keeps its top five bits, 16, and widens to 128 + 4 = 0x84; green 0x40 becomes 8 and
  // then 64 + 2 = 0x42.
  EXPECT_EQ(GetPixel(narrow.dc, 0, 0), RGB(0x84, 0x42, 0xFF));
  // x = 2 is just past the 2-pixel width, so nothing is set and CLR_INVALID comes back.
  EXPECT_EQ(SetPixel(rgb.dc, 2, 0, RGB(1, 1, 1)), CLR_INVALID);
  EXPECT_EQ(GetPixel(rgb.dc, -1, 0), CLR_INVALID);
}

TEST(Shapes, ClippedToTheDcsClipAndToTheWindowsPixels) {
  {
    // The rectangle covers the whole bitmap, but the clip lets through columns 2 and 3 of rows 0
    // to 2, so of the outline just a piece of the top edge remains.
    Rows rows = Shape(6, 4, [](HDC dc) {
      return static_cast<BOOL>(IntersectClipRect(dc, 2, 0, 4, 3) == SIMPLEREGION && Rectangle(dc, 0, 0, 6, 4));
    });
    EXPECT_EQ(rows, (Rows{"..##..", "..oo..", "..oo..", "......"}));
  }
  gdi_test::TestScreen screen;
  screen.Own({10, 10, 20, 20}, 2);
  // Must follow the first Own call, since it overwrites the owner of a 2 x 2 hole in window 2's
  // square.
  screen.Own({14, 14, 16, 16}, 3);
  ce::gdi::ScreenTarget target;
  target.window = 2;
  target.origin = {10, 10};
  HDC dc = ce::gdi::CreateScreenDC(target);
  HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
  // With the origin at (10,10) this covers screen pixels 0 to 29 both ways, the very range checked
  // below, so everything outside the window's own pixels is left out by ownership and not by the
  // rectangle.
  RECT all{-10, -10, 20, 20};
  FillRect(dc, &all, b);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      bool mine = x >= 10 && x < 20 && y >= 10 && y < 20 && !(x >= 14 && x < 16 && y >= 14 && y < 16);
      ASSERT_EQ(screen.Pixel(x, y), mine ? 0x0000FFu : 0u) << x << "," << y;
    }
  }
  // (4,4) is screen pixel (14,14), in the hole, so reading obeys ownership just as drawing does;
  // (3,4) is (13,14), still window 2's.
  EXPECT_EQ(GetPixel(dc, 4, 4), CLR_INVALID);  // another window's pixel
  EXPECT_EQ(GetPixel(dc, 3, 4), RGB(0, 0, 255));
  DeleteObject(b);
  ce::gdi::DeleteScreenDC(dc);
}

}  // namespace
