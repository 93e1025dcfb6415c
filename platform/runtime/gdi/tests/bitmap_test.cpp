/*
 * Checks how bitmaps are created, described, selected and deleted through the public GDI calls.
 * The first tests cover DIB sections: their row layout, the headers they refuse and the colour
 * masks they take. The later ones cover compatible bitmaps, the rules for objects held by a DC,
 * and the device's capabilities. Pixels are looked at either directly in the section's memory or
 * by copying into a 32-bit Dib.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi_fixture.h"

namespace {

using gdi_test::Dib;

// A positive height means bottom-up rows. The fields not set here stay zero, biSizeImage among
// them.
BITMAPINFO Header(LONG width, LONG height, WORD bpp, DWORD compression = BI_RGB) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bpp;
  info.bmiHeader.biCompression = compression;
  return info;
}

TEST(CreateDIBSection, BottomUp24BitRowsArePaddedAndReported) {
  BITMAPINFO info = Header(3, 2, 24);
  void* bits = nullptr;
  HBITMAP bm = CreateDIBSection(GetDC(nullptr), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bm, nullptr);
  ASSERT_NE(bits, nullptr);
  BITMAP b{};
  ASSERT_EQ(GetObject(bm, sizeof b, &b), static_cast<int>(sizeof b));
  EXPECT_EQ(b.bmWidth, 3);
  EXPECT_EQ(b.bmHeight, 2);
  EXPECT_EQ(b.bmWidthBytes, 12);  // 9 bytes rounded up to 4
  EXPECT_EQ(b.bmBitsPixel, 24);
  EXPECT_EQ(b.bmPlanes, 1);
  EXPECT_EQ(b.bmBits, bits);
  DIBSECTION ds{};
  // The size of the buffer picks the answer: room for a BITMAP gave just that above, and room for
  // a DIBSECTION gives the full record.
  ASSERT_EQ(GetObject(bm, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBmih.biHeight, 2);
  // A null buffer asks how much room is needed, which for a DIB section is the larger record.
  EXPECT_EQ(GetObject(bm, 0, nullptr), static_cast<int>(sizeof ds));
  // Fresh memory is black.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(static_cast<BYTE*>(bits)[i], 0);
  EXPECT_TRUE(DeleteObject(bm));
}

// Marks the first pixel in memory and looks for it on screen rows. The bytes run blue, green, red,
// so 0x30, 0x20, 0x10 read back as RGB(0x10, 0x20, 0x30). Of three rows, the first in memory is
// row 0 when top-down and row 2 when bottom-up.
TEST(CreateDIBSection, FirstMemoryRowIsTheBottomRowWhenBottomUp) {
  for (bool top_down : {false, true}) {
    Dib src(2, 3, 24, top_down);
    Dib out(2, 3, 32);
    // The first row in memory.
    src.bits[0] = 0x30, src.bits[1] = 0x20, src.bits[2] = 0x10;
    ASSERT_TRUE(BitBlt(out.dc, 0, 0, 2, 3, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(out.Get(0, top_down ? 0 : 2), RGB(0x10, 0x20, 0x30)) << top_down;
    EXPECT_EQ(out.Get(0, top_down ? 2 : 0), RGB(0, 0, 0)) << top_down;
  }
}

// Each case departs from a plain 4 x 4 section of 24 bits, so a failure points at the property
// named in its text. The huge one would need only about 1.2 MB, so its refusal has to come from a
// limit on size, not from a lack of memory.
TEST(CreateDIBSection, RefusesLayoutsItCannotHold) {
  struct Case {
    const char* what;
    BITMAPINFO info;
    UINT usage;
    bool section;
  };
  BITMAPINFO small = Header(4, 4, 24);
  small.bmiHeader.biSize = 12;
  BITMAPINFO planes = Header(4, 4, 24);
  planes.bmiHeader.biPlanes = 2;
  const Case cases[] = {
      {"header too small", small, DIB_RGB_COLORS, false},
      {"two planes", planes, DIB_RGB_COLORS, false},
      {"zero width", Header(0, 4, 24), DIB_RGB_COLORS, false},
      {"negative width", Header(-4, 4, 24), DIB_RGB_COLORS, false},
      {"zero height", Header(4, 0, 24), DIB_RGB_COLORS, false},
      {"8 bits", Header(4, 4, 8), DIB_RGB_COLORS, false},
      {"1 bit", Header(4, 4, 1), DIB_RGB_COLORS, false},
      {"run-length", Header(4, 4, 8, BI_RLE8), DIB_RGB_COLORS, false},
      {"unknown usage", Header(4, 4, 24), 7, false},
      {"file mapping", Header(4, 4, 24), DIB_RGB_COLORS, true},
      {"huge", Header(100000, 4, 24), DIB_RGB_COLORS, false},
  };
  for (const Case& c : cases) {
    // Starts out non-null, so the check below proves that a refusal also clears the caller's
    // pointer.
    void* bits = reinterpret_cast<void*>(1);
    HBITMAP bm = CreateDIBSection(nullptr, &c.info, c.usage, &bits,
                                  c.section ? reinterpret_cast<HANDLE>(8) : nullptr, 0);
    EXPECT_EQ(bm, nullptr) << c.what;
    EXPECT_EQ(bits, nullptr) << c.what;
  }
}

// With BI_BITFIELDS the three masks follow the header directly, where the colour table would
// begin, so this struct can be passed as a BITMAPINFO.
TEST(CreateDIBSection, BitfieldsAcceptOnlyTheStandardMasks) {
  struct {
    BITMAPINFOHEADER h;
    DWORD masks[3];
  } info{};
  info.h = Header(2, 2, 16, BI_BITFIELDS).bmiHeader;
  // Tells whether a section could be made with these masks, and deletes it again so that no case
  // leaves a bitmap behind.
  auto make = [&](DWORD r, DWORD g, DWORD b, WORD bpp) {
    info.h.biBitCount = bpp;
    info.masks[0] = r, info.masks[1] = g, info.masks[2] = b;
    void* bits = nullptr;
    HBITMAP bm = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    bool made = bm != nullptr;
    if (bm) DeleteObject(bm);
    return made;
  };
  EXPECT_TRUE(make(0xF800, 0x07E0, 0x001F, 16));
  EXPECT_TRUE(make(0x7C00, 0x03E0, 0x001F, 16));
  EXPECT_TRUE(make(0xFF0000, 0xFF00, 0xFF, 32));
  // The same bits as an accepted layout, but with red and blue swapped, must be refused.
  EXPECT_FALSE(make(0x001F, 0x07E0, 0xF800, 16));
  EXPECT_FALSE(make(0xFF, 0xFF00, 0xFF0000, 32));
}

// A memory DC made from the screen must give the same 32-bit format as the screen itself. At 801
// pixels a row takes 3204 bytes. bmBits stays null and the size query answers with a BITMAP, which
// tells these bitmaps from DIB sections.
TEST(CreateCompatibleBitmap, HasTheScreensFormat) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  for (HDC dc : {screen, mem}) {
    HBITMAP bm = CreateCompatibleBitmap(dc, 801, 3);
    ASSERT_NE(bm, nullptr);
    BITMAP b{};
    ASSERT_EQ(GetObject(bm, sizeof b, &b), static_cast<int>(sizeof b));
    EXPECT_EQ(b.bmWidth, 801);
    EXPECT_EQ(b.bmHeight, 3);
    EXPECT_EQ(b.bmBitsPixel, 32);
    EXPECT_EQ(b.bmWidthBytes, 801 * 4);
    EXPECT_EQ(b.bmBits, nullptr);
    EXPECT_EQ(GetObject(bm, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    DeleteObject(bm);
  }
  // An empty size still gives a bitmap (1 x 1); a negative one or a bad DC none.
  HBITMAP one = CreateCompatibleBitmap(mem, 0, 10);
  BITMAP b{};
  ASSERT_NE(one, nullptr);
  GetObject(one, sizeof b, &b);
  EXPECT_EQ(b.bmWidth, 1);
  EXPECT_EQ(b.bmHeight, 1);
  DeleteObject(one);
  EXPECT_EQ(CreateCompatibleBitmap(mem, -1, 10), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(reinterpret_cast<HDC>(0x1234), 10, 10), nullptr);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

TEST(GdiObjects, SelectionRulesAndDeletion) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HBITMAP bm1 = CreateCompatibleBitmap(a, 4, 4);
  HBITMAP bm2 = CreateCompatibleBitmap(a, 4, 4);

  HGDIOBJ original = SelectObject(a, bm1);
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(SelectObject(a, bm2), bm1);
  EXPECT_EQ(SelectObject(a, bm2), bm2);
  // One DC at a time holds a bitmap, and a held bitmap is not deleted.
  EXPECT_EQ(SelectObject(b, bm2), nullptr);
  EXPECT_FALSE(DeleteObject(bm2));
  // Putting the first bitmap back is what frees bm2 for the other DC.
  EXPECT_EQ(SelectObject(a, original), bm2);
  EXPECT_NE(SelectObject(b, bm2), nullptr);
  // Deleting the DC lets go of the bitmap it still holds, so the DeleteObject after it succeeds.
  EXPECT_TRUE(DeleteDC(b));
  EXPECT_TRUE(DeleteObject(bm2));
  // The handle is gone for good.
  EXPECT_FALSE(DeleteObject(bm2));
  EXPECT_EQ(SelectObject(a, bm2), nullptr);

  // A pen or brush in use is not deleted either; stock objects survive DeleteObject.
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ old_brush = SelectObject(a, brush);
  EXPECT_EQ(old_brush, GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(brush));
  SelectObject(a, old_brush);
  EXPECT_TRUE(DeleteObject(brush));
  // Reports success without removing anything, as the next line shows by selecting the same pen.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_EQ(SelectObject(a, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));

  // DCs are not objects to DeleteObject, and a bitmap never goes into a screen DC.
  EXPECT_FALSE(DeleteObject(a));
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(SelectObject(screen, bm1), nullptr);
  // A screen DC goes back through ReleaseDC, so DeleteDC has to refuse it and leave it valid for
  // the next line.
  EXPECT_FALSE(DeleteDC(screen));
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);

  EXPECT_TRUE(DeleteDC(a));
  EXPECT_FALSE(DeleteDC(a));
  EXPECT_TRUE(DeleteObject(bm1));
  // A null buffer would get the needed size from a live bitmap, so 0 shows that the handle is
  // dead.
  EXPECT_EQ(GetObject(bm1, sizeof(BITMAP), nullptr), 0);
}

// A memory DC answers with the screen's figures too, whatever bitmap it holds. A null DC gives 0.
TEST(GetDeviceCaps, AnswersForTheScreen) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  for (HDC dc : {screen, mem}) {
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 480);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  }
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 0);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

}  // namespace
