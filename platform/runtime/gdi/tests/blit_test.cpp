/*
 * Checks BitBlt with SRCCOPY between bitmaps and to and from the screen. The first tests copy
 * between Dib pictures, covering format conversion, clipping to both bitmaps and overlap. The
 * ScreenDC tests put a TestScreen in place, draw through DCs made for the whole screen or for one
 * window, and compare the raw 0x00RRGGBB pixels. For window DCs the owner map and the clip
 * together decide which pixels may change.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi/screen_target.h"
#include "gdi_fixture.h"

namespace {

using gdi_test::Dib;
using gdi_test::TestScreen;

// One pixel layout to copy from or to; r565 is set only on a 16-bit entry, where it picks between
// two layouts.
struct Format {
  int bpp;
  bool r565;
  bool top_down;
};

const Format kFormats[] = {{16, false, false}, {16, true, true}, {24, false, false},
                           {24, false, true},  {32, false, false}, {32, false, true}};

// Colours every format holds exactly.
const COLORREF kColours[] = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(255, 0, 0),
                             RGB(0, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255)};

// Six formats against six give 36 pairs. The six colours fill the middle row of each source, and
// the row above must stay black, which would show a copy that lands one row too high.
TEST(BitBltSrcCopy, BetweenEveryPairOfFormats) {
  for (const Format& s : kFormats) {
    for (const Format& d : kFormats) {
      Dib src(6, 3, s.bpp, s.top_down, s.r565);
      Dib dst(6, 3, d.bpp, d.top_down, d.r565);
      for (int x = 0; x < 6; ++x) src.Set(x, 1, kColours[x]);
      ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 6, 3, src.dc, 0, 0, SRCCOPY));
      for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(dst.Get(x, 1), kColours[x]) << s.bpp << "->" << d.bpp << " x=" << x;
        EXPECT_EQ(dst.Get(x, 0), RGB(0, 0, 0));
      }
    }
  }
}

TEST(BitBltSrcCopy, CopiesOnlyThePartInsideBothBitmaps) {
  Dib src(4, 4, 32);
  Dib dst(6, 6, 32);
  src.Fill(RGB(10, 20, 30));
  dst.Fill(RGB(1, 1, 1));
  // A 27 x 27 copy from a 4 x 4 picture changes only 4 x 4 pixels.
  ASSERT_TRUE(BitBlt(dst.dc, 1, 1, 27, 27, src.dc, 0, 0, SRCCOPY));
  // The picture's four columns and rows land at 1 to 4, and the border around them keeps its old
  // colour.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
      EXPECT_EQ(dst.Get(x, y), inside ? RGB(10, 20, 30) : RGB(1, 1, 1)) << x << "," << y;
    }
  }
  // A source origin left of the picture shifts what is drawn; negative and empty sizes
  // draw nothing.
  dst.Fill(RGB(1, 1, 1));
  // Target pixel (x, y) reads source (x - 2, y - 1), so the 4 x 4 picture fills columns 2 to 5 and
  // rows 1 to 4. Everything else has no source pixel and stays as it was.
  ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 6, 6, src.dc, -2, -1, SRCCOPY));
  EXPECT_EQ(dst.Get(1, 0), RGB(1, 1, 1));
  EXPECT_EQ(dst.Get(2, 1), RGB(10, 20, 30));
  EXPECT_EQ(dst.Get(5, 4), RGB(10, 20, 30));
  EXPECT_EQ(dst.Get(5, 5), RGB(1, 1, 1));
  dst.Fill(RGB(1, 1, 1));
  EXPECT_TRUE(BitBlt(dst.dc, 0, 0, -3, 3, src.dc, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 3, 0, src.dc, 0, 0, SRCCOPY));
  // Position plus width is 4000000000 here, past the range of a 32-bit int, so clipping must not
  // wrap round into the bitmap.
  EXPECT_TRUE(BitBlt(dst.dc, 2000000000, 2000000000, 2000000000, 5, src.dc, -2000000000, 0, SRCCOPY));
  EXPECT_EQ(dst.Get(0, 0), RGB(1, 1, 1));
  // A source is needed for SRCCOPY.
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 3, 3, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 3, 3, src.dc, 0, 0, SRCCOPY));
}

TEST(BitBltSrcCopy, OverlappingCopyWithinOneBitmapReadsTheOldPixels) {
  Dib bm(5, 1, 24);
  for (int x = 0; x < 5; ++x) bm.Set(x, 0, RGB(x * 10, 0, 0));
  // Shifts four pixels right by one within the same row. A plain copy from left to right would
  // read pixels it had just written and spread the first one over the whole row.
  ASSERT_TRUE(BitBlt(bm.dc, 1, 0, 4, 1, bm.dc, 0, 0, SRCCOPY));
  const COLORREF want[] = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0)};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(bm.Get(x, 0), want[x]) << x;
}

TEST(ScreenDC, WholeScreenRoundTrip) {
  TestScreen screen;
  Dib picture(800, 480, 24, false);
  picture.Set(0, 0, RGB(1, 2, 3));
  picture.Set(799, 479, RGB(4, 5, 6));
  HDC dc = GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  ASSERT_TRUE(BitBlt(dc, 0, 0, 800, 480, picture.dc, 0, 0, SRCCOPY));
  // The first and last pixel of the screen show that the copy reaches both corners, with the
  // bottom-up picture the right way round.
  EXPECT_EQ(screen.Pixel(0, 0), 0x010203u);
  EXPECT_EQ(screen.Pixel(799, 479), 0x040506u);

  Dib back(800, 480, 32);
  ASSERT_TRUE(BitBlt(back.dc, 0, 0, 800, 480, dc, 0, 0, SRCCOPY));
  EXPECT_EQ(back.Get(799, 479), RGB(4, 5, 6));
  EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
  // The handle died with the first release, so a second one reports 0.
  EXPECT_EQ(ReleaseDC(nullptr, dc), 0);
}

TEST(ScreenDC, TheScreenGetsNoTopByteFromADibSection) {
  TestScreen screen;
  Dib picture(4, 1, 32);
  // Sets all four bytes of each pixel, including the top one, which the screen's format keeps at
  // zero.
  for (int x = 0; x < 4; ++x) std::memset(picture.At(x, 0), 0xFF, 4);
  HDC dc = GetDC(nullptr);
  ASSERT_TRUE(BitBlt(dc, 0, 0, 2, 1, picture.dc, 0, 0, SRCCOPY));
  // Through a compatible bitmap on the way.
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bm = CreateCompatibleBitmap(dc, 4, 1);
  HGDIOBJ old = SelectObject(mem, bm);
  ASSERT_TRUE(BitBlt(mem, 0, 0, 4, 1, picture.dc, 0, 0, SRCCOPY));
  // Pixels 2 and 3 arrive by way of the compatible bitmap, while 0 and 1 came straight from the
  // section, so the loop below checks both routes.
  ASSERT_TRUE(BitBlt(dc, 2, 0, 2, 1, mem, 2, 0, SRCCOPY));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(screen.Pixel(x, 0), 0x00FFFFFFu) << x;
  SelectObject(mem, old);
  DeleteObject(bm);
  DeleteDC(mem);
  ReleaseDC(nullptr, dc);
}

// Three limits meet here: window 7 owns columns 10 to 29, window 8 takes 20 to 24 away, and the
// clip ends at 28. What remains is columns 10 to 19 and 25 to 27 of rows 10 to 19. The clip comes
// as two touching bands, so a gap or a missed row at 15 would show as well.
TEST(ScreenDC, WindowDrawsOnlyOnItsPixelsAndInsideItsClip) {
  TestScreen screen;
  screen.Own({10, 10, 30, 20}, 7);
  screen.Own({20, 10, 25, 20}, 8);  // another window covers part of it
  ce::gdi::ScreenTarget target;
  target.window = 7;
  target.origin = {10, 10};
  target.clip = {RECT{10, 10, 28, 15}, RECT{10, 15, 28, 20}};  // right two columns excluded
  HDC dc = ce::gdi::CreateScreenDC(target);
  Dib white(40, 40, 32);
  white.Fill(RGB(255, 255, 255));
  // Logical 0, 0 is the window's corner; the copy tries to cover the whole screen area.
  ASSERT_TRUE(BitBlt(dc, -10, -10, 40, 40, white.dc, 0, 0, SRCCOPY));
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      bool drawn = x >= 10 && x < 28 && y >= 10 && y < 20 && !(x >= 20 && x < 25);
      EXPECT_EQ(screen.Pixel(x, y), drawn ? 0xFFFFFFu : 0u) << x << "," << y;
    }
  }
  ce::gdi::DeleteScreenDC(dc);
}

// The owner map is read again when its generation moves: a window raised over the target between
// two copies through one DC keeps its pixels from the second, and once it is gone again its
// pixels take the third.
TEST(ScreenDC, AWindowRaisedBetweenTwoCopiesClipsTheSecond) {
  TestScreen screen(true);
  screen.Own({0, 0, 800, 480}, 5);
  ce::gdi::ScreenTarget target;
  target.window = 5;
  HDC dc = ce::gdi::CreateScreenDC(target);
  Dib red(800, 480, 24, false), blue(800, 480, 32), green(800, 480, 32);
  red.Fill(RGB(255, 0, 0));
  blue.Fill(RGB(0, 0, 255));
  green.Fill(RGB(0, 255, 0));
  const RECT upper{100, 50, 300, 200};
  // Samples pixels on both sides of each edge of upper, such as rows 49 and 50 or columns 299 and
  // 300, so an error of one pixel shows.
  auto expect = [&](std::uint32_t inside, std::uint32_t outside, const char* step) {
    for (int y : {0, 49, 50, 120, 199, 200, 479}) {
      for (int x : {0, 99, 100, 200, 299, 300, 799}) {
        const bool in = x >= upper.left && x < upper.right && y >= upper.top && y < upper.bottom;
        EXPECT_EQ(screen.Pixel(x, y), in ? inside : outside) << step << " " << x << "," << y;
      }
    }
  };
  ASSERT_TRUE(BitBlt(dc, 0, 0, 800, 480, red.dc, 0, 0, SRCCOPY));
  expect(0xFF0000, 0xFF0000, "first copy");
  screen.Own(upper, 9);
  // The map has changed, so the generation must move before the next drawing; otherwise the owners
  // read for the first copy could still be used.
  screen.Bump();
  ASSERT_TRUE(BitBlt(dc, 0, 0, 800, 480, blue.dc, 0, 0, SRCCOPY));
  // The raised window's area keeps the red of the first copy, while blue lands all round it.
  expect(0xFF0000, 0x0000FF, "raised");
  screen.Own(upper, 5);
  screen.Bump();
  ASSERT_TRUE(BitBlt(dc, 0, 0, 800, 480, green.dc, 0, 0, SRCCOPY));
  expect(0x00FF00, 0x00FF00, "gone again");
  ce::gdi::DeleteScreenDC(dc);
}

// Screen pixel (105, 52) less the origin (100, 50) is logical (5, 2). No pixel is given to window
// 3 here, so the test also shows that ownership limits drawing and not reading.
TEST(ScreenDC, WindowDcReadsTheScreenFromItsOrigin) {
  TestScreen screen;
  screen.Pixel(105, 52) = 0x123456;
  ce::gdi::ScreenTarget target;
  target.window = 3;
  target.origin = {100, 50};
  HDC dc = ce::gdi::CreateScreenDC(target);
  Dib out(10, 10, 32);
  ASSERT_TRUE(BitBlt(out.dc, 0, 0, 10, 10, dc, 0, 0, SRCCOPY));
  EXPECT_EQ(out.Get(5, 2), RGB(0x12, 0x34, 0x56));
  ce::gdi::DeleteScreenDC(dc);
}

}  // namespace
