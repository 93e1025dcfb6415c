/*
 * Compares what BitBlt and StretchBlt leave in the pixels with results worked out independently. A
 * table pairs raster operations with byte functions, Expected applies such a function to the three
 * channels, and the same table is run over bitmaps of several depths and over a window DC on a
 * test screen. The remaining tests use fixed pictures for masked drawing, pattern fills without a
 * source, and scaling.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi/screen_target.h"
#include "gdi_fixture.h"

namespace {

using gdi_test::Dib;
using gdi_test::TestScreen;

// One operation and its model. The operations are bitwise, so a channel's result depends on no
// other channel and a function of three bytes describes it fully.
struct RopCase {
  const char* name;
  DWORD rop;
  // Per channel, from the destination, source and pattern bytes.
  BYTE (*expect)(BYTE d, BYTE s, BYTE p);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. The explicit
// BYTE return type is needed because the operators promote to int. The casts cut the inverted high
// bits off: ~0xCC becomes 0x33, so MERGEPAINT over 0xF0 gives 0xF3.
const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, [](BYTE, BYTE s, BYTE) -> BYTE { return s; }},
    {"SRCAND", SRCAND, [](BYTE d, BYTE s, BYTE) -> BYTE { return d & s; }},
    {"SRCPAINT", SRCPAINT, [](BYTE d, BYTE s, BYTE) -> BYTE { return d | s; }},
    {"SRCINVERT", SRCINVERT, [](BYTE d, BYTE s, BYTE) -> BYTE { return d ^ s; }},
    {"MERGEPAINT", MERGEPAINT, [](BYTE d, BYTE s, BYTE) -> BYTE { return static_cast<BYTE>(d | ~s); }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](BYTE, BYTE s, BYTE) -> BYTE { return static_cast<BYTE>(~s); }},
    {"PATCOPY", PATCOPY, [](BYTE, BYTE, BYTE p) -> BYTE { return p; }},
    {"BLACKNESS", BLACKNESS, [](BYTE, BYTE, BYTE) -> BYTE { return 0; }},
    {"WHITENESS", WHITENESS, [](BYTE, BYTE, BYTE) -> BYTE { return 0xFF; }},
    {"DSTINVERT", DSTINVERT, [](BYTE d, BYTE, BYTE) -> BYTE { return static_cast<BYTE>(~d); }},
    {"MERGECOPY", MERGECOPY, [](BYTE, BYTE s, BYTE p) -> BYTE { return s & p; }},
};

// For SRCAND with d = F0,0F,AA and s = CC,33,5A the channels give C0,03,0A.
COLORREF Expected(const RopCase& c, COLORREF d, COLORREF s, COLORREF p) {
  return RGB(c.expect(GetRValue(d), GetRValue(s), GetRValue(p)), c.expect(GetGValue(d), GetGValue(s), GetGValue(p)),
             c.expect(GetBValue(d), GetBValue(s), GetBValue(p)));
}

// Blits a 2 x 1 rectangle to (1,0) of a 3 x 2 bitmap, so the pixel to its left and the row below
// must survive. The source is stored bottom-up and the destination top-down, which brings both row
// orders into each case. r565 matters only for a side with 16 bits. A failed ASSERT leaves just
// this helper, and the caller's loop goes on.
void RunRop(const RopCase& c, int src_bpp, int dst_bpp, bool r565, COLORREF d, COLORREF s, COLORREF p) {
  Dib src(3, 2, src_bpp, false, r565 && src_bpp == 16);
  Dib dst(3, 2, dst_bpp, true, r565 && dst_bpp == 16);
  src.Fill(s);
  dst.Fill(d);
  HBRUSH brush = CreateSolidBrush(p);
  HGDIOBJ old = SelectObject(dst.dc, brush);
  ASSERT_TRUE(BitBlt(dst.dc, 1, 0, 2, 1, src.dc, 0, 0, c.rop)) << c.name;
  SelectObject(dst.dc, old);
  DeleteObject(brush);
  EXPECT_EQ(dst.Get(1, 0), Expected(c, d, s, p)) << c.name << " " << src_bpp << "->" << dst_bpp;
  EXPECT_EQ(dst.Get(2, 0), Expected(c, d, s, p)) << c.name;
  EXPECT_EQ(dst.Get(0, 0), d) << c.name << ": left of the rectangle";
  EXPECT_EQ(dst.Get(1, 1), d) << c.name << ": below the rectangle";
}

TEST(RasterOps, EveryOperationOn24And32BitBitmaps) {
  const COLORREF d = RGB(0xF0, 0x0F, 0xAA), s = RGB(0xCC, 0x33, 0x5A), p = RGB(0x12, 0x34, 0x56);
  for (const RopCase& c : kRops) {
    for (int sb : {24, 32})
      for (int db : {24, 32}) RunRop(c, sb, db, false, d, s, p);
  }
}

// In five bits 255 is stored as 31 and read back as 255, whereas a value like 0xCC would be stored
// as 25 and read back as 0xCE, which no longer matches the byte model.
TEST(RasterOps, EveryOperationOn16BitBitmaps) {
  // Full and empty channels, which 16-bit pixels hold exactly whatever the operation.
  const COLORREF d = RGB(255, 0, 255), s = RGB(255, 255, 0), p = RGB(0, 255, 255);
  for (const RopCase& c : kRops) {
    for (bool r565 : {false, true}) {
      RunRop(c, 16, 16, r565, d, s, p);
      RunRop(c, 16, 32, r565, d, s, p);
      RunRop(c, 24, 16, r565, d, s, p);
    }
  }
}

TEST(RasterOps, OnTheScreenThroughAWindowDc) {
  TestScreen screen;
  // Drawing through the DC reaches only pixels whose owner entry equals the target's window, so
  // the area has to be owned before the first blit.
  screen.Own({0, 0, 800, 480}, 5);
  ce::gdi::ScreenTarget target;
  target.window = 5;
  HDC dc = ce::gdi::CreateScreenDC(target);
  Dib src(1, 1, 24);
  const COLORREF d = RGB(0xF0, 0x0F, 0xAA), s = RGB(0xCC, 0x33, 0x5A), p = RGB(0x12, 0x34, 0x56);
  src.Fill(s);
  HBRUSH brush = CreateSolidBrush(p);
  HGDIOBJ old = SelectObject(dc, brush);
  for (const RopCase& c : kRops) {
    // Reset for each operation, since the destination is one of its inputs. Screen pixels have red
    // in the high byte and a COLORREF has it in the low one, so this is the same colour as d, and
    // the expected value is repacked the same way below.
    screen.Pixel(3, 4) = 0xF00FAA;
    ASSERT_TRUE(BitBlt(dc, 3, 4, 1, 1, src.dc, 0, 0, c.rop));
    COLORREF want = Expected(c, d, s, p);
    EXPECT_EQ(screen.Pixel(3, 4), (GetRValue(want) << 16) | (GetGValue(want) << 8) | GetBValue(want)) << c.name;
  }
  SelectObject(dc, old);
  DeleteObject(brush);
  ce::gdi::DeleteScreenDC(dc);
}

TEST(RasterOps, StoneThroughMaskLeavesTheBoardAroundIt) {
  // A stone picture smaller than the 27 x 27 copy: a black disc on white in the mask, the
  // stone on white in the picture.
  Dib board(30, 30, 32);
  Dib mask(16, 16, 24);
  Dib stone(16, 17, 32);
  const COLORREF wood = RGB(200, 150, 100), dark = RGB(20, 20, 30);
  board.Fill(wood);
  mask.Fill(RGB(255, 255, 255));
  stone.Fill(RGB(255, 255, 255));
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) {
      mask.Set(x, y, RGB(0, 0, 0));
      stone.Set(x, y, dark);
    }
  }
  // MERGEPAINT ors in the inverted mask: white inverts to 0 and leaves the wood, black inverts to
  // 0xFF and turns the shape white. SRCAND then keeps the stone's dark pixels on that white, while
  // the stone's white surround leaves the wood alone.
  ASSERT_TRUE(BitBlt(board.dc, 2, 1, 27, 27, mask.dc, 0, 0, MERGEPAINT));
  for (int x = 6; x < 14; ++x) EXPECT_EQ(board.Get(x, 5), RGB(255, 255, 255)) << x;
  ASSERT_TRUE(BitBlt(board.dc, 2, 1, 27, 27, stone.dc, 0, 0, SRCAND));
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      // The shape covers 4 to 11 in the pictures and the copy is shifted by (2,1), giving columns
      // 6 to 13 and rows 5 to 12. The wood past the 16-pixel pictures must also be untouched
      // although the copy asks for 27.
      bool disc = x >= 6 && x < 14 && y >= 5 && y < 13;
      ASSERT_EQ(board.Get(x, y), disc ? dark : wood) << x << "," << y;
    }
  }
}

TEST(RasterOps, PatternOperationsUseTheSelectedBrushAndNeedNoSource) {
  Dib dst(4, 1, 24);
  dst.Fill(RGB(9, 9, 9));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ old = SelectObject(dst.dc, brush);
  EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 2, 1, nullptr, 0, 0, PATCOPY));
  EXPECT_TRUE(BitBlt(dst.dc, 2, 0, 1, 1, nullptr, 0, 0, WHITENESS));
  EXPECT_EQ(dst.Get(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(dst.Get(1, 0), RGB(1, 2, 3));
  EXPECT_EQ(dst.Get(2, 0), RGB(255, 255, 255));
  EXPECT_EQ(dst.Get(3, 0), RGB(9, 9, 9));
  // With the null brush PATCOPY still succeeds but paints nothing, so the last pixel keeps its
  // grey.
  SelectObject(dst.dc, GetStockObject(NULL_BRUSH));
  EXPECT_TRUE(BitBlt(dst.dc, 3, 0, 1, 1, nullptr, 0, 0, PATCOPY));
  EXPECT_EQ(dst.Get(3, 0), RGB(9, 9, 9));
  SelectObject(dst.dc, old);
  DeleteObject(brush);
}

TEST(StretchBlt, OneToOneEnlargedShrunkAndMirrored) {
  Dib src(2, 2, 24);
  src.Set(0, 0, RGB(255, 0, 0));
  src.Set(1, 0, RGB(0, 255, 0));
  src.Set(0, 1, RGB(0, 0, 255));
  src.Set(1, 1, RGB(255, 255, 255));
  const std::map<COLORREF, char> legend{{RGB(255, 0, 0), 'r'}, {RGB(0, 255, 0), 'g'}, {RGB(0, 0, 255), 'b'},
                                        {RGB(255, 255, 255), 'w'}, {RGB(0, 0, 0), '.'}};
  {
    Dib dst(5, 4, 32);
    // Each source pixel becomes a 2 x 2 block; the fifth column lies outside the destination
    // rectangle and stays black.
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(gdi_test::Picture(dst, legend), (std::vector<std::string>{"rrgg.", "rrgg.", "bbww.", "bbww."}));
  }
  {
    Dib dst(3, 1, 32);
    // Shrinking picks one source pixel, here the lower right one, and does not average: a mix of
    // the four colours would show as '?'. The second call then copies the bottom row, b and w,
    // unscaled beside it.
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, 2, 2, SRCCOPY));
    ASSERT_TRUE(StretchBlt(dst.dc, 1, 0, 2, 1, src.dc, 0, 1, 2, 1, SRCCOPY));
    EXPECT_EQ(gdi_test::Picture(dst, legend), (std::vector<std::string>{"wbw"}));
  }
  {
    // A negative destination width mirrors the picture.
    Dib dst(2, 2, 32);
    // The rectangle starts at x = 2 and runs left over columns 1 and 0, so the source's first
    // column lands in column 1.
    ASSERT_TRUE(StretchBlt(dst.dc, 2, 0, -2, 2, src.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(gdi_test::Picture(dst, legend), (std::vector<std::string>{"gr", "wb"}));
  }
  {
    // A source reaching past the picture draws only where it has pixels.
    Dib dst(4, 2, 32);
    // Columns 1 to 4 are asked for at 1:1 and only column 1 exists, so just the first destination
    // column is drawn.
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 2, src.dc, 1, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(gdi_test::Picture(dst, legend), (std::vector<std::string>{"g...", "w..."}));
  }
  {
    Dib dst(2, 2, 32);
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 2, 2, NOTSRCCOPY));
    EXPECT_EQ(dst.Get(1, 1), RGB(0, 0, 0));
    // Inverted red is cyan, which proves that the operation is applied here too and not a plain
    // copy.
    EXPECT_EQ(dst.Get(0, 0), RGB(0, 255, 255));
  }
}

}  // namespace
