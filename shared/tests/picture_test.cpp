/*
 * Checks the picture helpers by reading back real bitmap memory and pixels: width rounding, the
 * copy from top-down RGB to bottom-up BGR, bitmap ownership, the growing byte buffer, JPEG
 * decoding and the rectangle blit. Expected values are worked out by hand or, for JPEG files,
 * taken from a second decode of the same bytes. The decoding tests write a file under a temporary
 * device root, hand its device path to JpegToBitmap and start the output handle at a sentinel.
 * That start value tells an output left alone from one set to null.
 */
#include <ce/file.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "../testing/jpeg_maker.h"
#include "shared/picture.h"
#include "shared_test_util.h"

namespace shared::testing {
namespace {

// GetObjectW fills a whole DIBSECTION only for a bitmap made as a DIB section; another bitmap
// yields just the smaller BITMAP part. The size check therefore also proves that bmBits points at
// readable pixels.
DIBSECTION Describe(HBITMAP bitmap) {
  DIBSECTION ds{};
  EXPECT_EQ(GetObjectW(bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
  return ds;
}

// The B, G, R bytes of pixel (x, y) of a 24-bit bottom-up bitmap, y counted from the top.
const BYTE* PixelOf(const DIBSECTION& ds, int x, int y) {
  const BYTE* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
  // The stride is bmWidthBytes, padding included. In an 804 x 2 bitmap a row takes 2412 bytes, so
  // pixel (801, 0) starts at 1 * 2412 + 2403.
  return bits + static_cast<size_t>(ds.dsBm.bmHeight - 1 - y) * ds.dsBm.bmWidthBytes + x * 3;
}

// JPEG is lossy, so each channel may be off by up to 6. The channel bytes are promoted to int
// before the subtraction, so a negative difference does not wrap.
bool Near(COLORREF got, COLORREF want) {
  return std::abs(GetRValue(got) - GetRValue(want)) <= 6 && std::abs(GetGValue(got) - GetGValue(want)) <= 6 &&
         std::abs(GetBValue(got) - GetBValue(want)) <= 6;
}

COLORREF ColourAt(HBITMAP bitmap, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A bitmap can be selected into one DC at a time and cannot be deleted while selected, so the
  // old object goes back before the DC is deleted and the caller can then delete the bitmap.
  HGDIOBJ before = SelectObject(dc, bitmap);
  COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, before);
  DeleteDC(dc);
  return c;
}

TEST(RoundUp4, RoundsToWholeFours) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 4}, {3, 4}, {4, 4}, {5, 8}, {800, 800}, {801, 804}};
  for (auto [n, rounded] : cases) EXPECT_EQ(RoundUp4(n), rounded) << n;
}

TEST(RgbToBitmap, FlipsRowsAndTurnsRgbIntoBgr) {
  const BYTE rgb[] = {1, 2, 3, 4, 5, 6, 7, 8, 9,  // top row
                      10, 11, 12, 13, 14, 15, 16, 17, 18};
  HBITMAP bitmap = RgbToBitmap(rgb, 3, 2);
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION ds = Describe(bitmap);
  // Three pixels are rounded up to four, which makes a row 4 * 3 = 12 bytes and the two rows 24.
  EXPECT_EQ(ds.dsBm.bmWidth, 4);
  EXPECT_EQ(ds.dsBm.bmHeight, 2);
  EXPECT_EQ(ds.dsBmih.biBitCount, 24);
  EXPECT_EQ(ds.dsBmih.biSizeImage, 24u);
  EXPECT_EQ(ds.dsBmih.biXPelsPerMeter, 3780);
  EXPECT_EQ(ds.dsBmih.biYPelsPerMeter, 3780);
  const BYTE* memory = static_cast<const BYTE*>(ds.dsBm.bmBits);
  // Memory starts with the bottom row: the source's last.
  EXPECT_EQ(std::vector<BYTE>(memory, memory + 24),
            (std::vector<BYTE>{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0, 3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0}));
  EXPECT_EQ(ColourAt(bitmap, 0, 0), RGB(1, 2, 3));  // upright
  DeleteObject(bitmap);
  // A zero width or a negative height gives null, so there is nothing to delete.
  EXPECT_EQ(RgbToBitmap(rgb, 0, 2), nullptr);
  EXPECT_EQ(RgbToBitmap(rgb, 3, -1), nullptr);
}

// Widths across the wide steps of the copy and their tails: every pixel swapped and flipped,
// and the padding columns untouched.
TEST(RgbToBitmap, EveryWidthKeepsItsPixelsAndItsPadding) {
  for (int w = 1; w <= 40; ++w) {
    std::vector<BYTE> rgb(static_cast<size_t>(w) * 2 * 3);
    // The factor 7 is odd, so values repeat only after 256 bytes. The largest buffer here has 40 *
    // 2 * 3 = 240, so no two bytes of a picture are equal and any misplaced byte shows.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<BYTE>(i * 7 + 1);
    HBITMAP bitmap = RgbToBitmap(rgb.data(), w, 2);
    ASSERT_NE(bitmap, nullptr);
    const DIBSECTION ds = Describe(bitmap);
    const BYTE* memory = static_cast<const BYTE*>(ds.dsBm.bmBits);
    // For w = 5 the stride is 8 * 3 = 24 bytes: 15 of pixels, then 9 of padding that must still be
    // zero.
    const int stride = RoundUp4(w) * 3;
    for (int row = 0; row < 2; ++row) {
      const BYTE* from = rgb.data() + static_cast<size_t>(1 - row) * w * 3;  // bottom row first
      const BYTE* to = memory + static_cast<size_t>(row) * stride;
      for (int x = 0; x < w; ++x) {
        ASSERT_EQ(to[3 * x], from[3 * x + 2]) << "width " << w << " x " << x;
        ASSERT_EQ(to[3 * x + 1], from[3 * x + 1]) << "width " << w << " x " << x;
        ASSERT_EQ(to[3 * x + 2], from[3 * x]) << "width " << w << " x " << x;
      }
      for (int b = w * 3; b < stride; ++b) ASSERT_EQ(to[b], 0) << "width " << w << " padding byte " << b;
    }
    DeleteObject(bitmap);
  }
}

TEST(DibSection, OwnsItsBitmapUntilDetached) {
  HBITMAP first;
  HBITMAP handed;
  {
    DibSection dib;
    EXPECT_EQ(dib.bitmap, nullptr);
    ASSERT_TRUE(dib.Create(5, 3));
    // The width 5 rounded up to a multiple of four.
    EXPECT_EQ(dib.stride, 8);
    EXPECT_NE(dib.bits, nullptr);
    first = dib.bitmap;
    ASSERT_TRUE(dib.Create(2, 2));
    // DeleteObject fails on a handle that no longer exists, which is how this test sees who has
    // deleted a bitmap.
    EXPECT_FALSE(DeleteObject(first));  // Create deleted it
    // Detach hands the bitmap to the caller and empties the holder, so neither the failed Create
    // below nor the end of the scope touches it.
    handed = dib.Detach();
    EXPECT_EQ(dib.bitmap, nullptr);
    EXPECT_FALSE(dib.Create(0, 4));
    EXPECT_EQ(dib.bitmap, nullptr);
  }
  EXPECT_TRUE(DeleteObject(handed));  // the holder let it go
  HBITMAP kept;
  {
    DibSection dib;
    dib.Create(1, 1);
    kept = dib.bitmap;
  }
  EXPECT_FALSE(DeleteObject(kept));  // the destructor deleted it
}

TEST(ByteBuffer, GrowsByOneScreenAtATime) {
  ByteBuffer buffer;
  EXPECT_EQ(buffer.capacity, 0);
  // One step is 800 * 480 * 3 bytes, a full screen at three bytes a pixel.
  EXPECT_EQ(buffer.step, 1152000);
  std::vector<BYTE> row(800 * 3);
  int growths = 0;
  // 480 rows of 2400 bytes fill the first step exactly, so row 479 still fits after a single
  // growth and row 480 forces the second.
  for (int y = 0; y < 481; ++y) {
    for (int x = 0; x < 2400; ++x) row[x] = static_cast<BYTE>(x + y);
    int before = buffer.capacity;
    ASSERT_TRUE(buffer.Append(row.data(), 2400));
    growths += buffer.capacity != before;
    if (y == 479) {
      EXPECT_EQ(growths, 1);
      EXPECT_EQ(buffer.used, 1152000);
    }
  }
  EXPECT_EQ(growths, 2);
  EXPECT_EQ(buffer.capacity, 2304000);
  EXPECT_EQ(buffer.data[2400 * 479 + 5], static_cast<BYTE>(5 + 479));  // kept across growth
  EXPECT_EQ(buffer.data[2400 * 480 + 5], static_cast<BYTE>(5 + 480));
  buffer.Free();
}

TEST(ByteBuffer, RefusesWhatItCannotHoldAndStaysAsItWas) {
  ByteBuffer buffer;
  BYTE byte = 7;
  ASSERT_TRUE(buffer.Append(&byte, 1));
  // Both counts must be refused before anything is copied: one is negative, and the other no
  // longer fits an int once added to the byte already used.
  EXPECT_FALSE(buffer.Append(&byte, -1));
  EXPECT_FALSE(buffer.Append(&byte, INT_MAX));
  BYTE* data = buffer.data;
  buffer.step = INT_MAX;  // capacity + step no longer fits an int
  EXPECT_FALSE(buffer.Grow());
  EXPECT_EQ(buffer.data, data);
  EXPECT_EQ(buffer.capacity, 1152000);
  EXPECT_EQ(buffer.used, 1);
  EXPECT_EQ(buffer.data[0], 7);
  buffer.Free();
}

// Red above, blue below.
std::string TwoColours(int width, int height) {
  // The callback gives colours as 0xRRGGBB. At height 16 rows 0 to 7 are red and 8 to 15 blue, so
  // the tests sample well away from the edge, where compression could blend the two.
  return EncodeJpeg(MakePicture(width, height, 3, [height](int, int y) { return y < height / 2 ? 0xFF0000u : 0x0000FFu; }));
}

class JpegToBitmapTest : public ::testing::Test {
 protected:
  // Writes a picture file and returns its device path.
  const WCHAR* Put(const std::string& bytes) {
    root.Put("NandFlash/slave_picBMP/pic.jpg", bytes);
    return u"\\NandFlash\\slave_picBMP\\pic.jpg";
  }
  // Whether nothing holds the file any more: an exclusive open succeeds.
  static bool Released(const WCHAR* path) {
    // Share mode 0 makes the open fail while another handle to the file exists, so a handle leaked
    // by JpegToBitmap is found here.
    HANDLE h = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
  }
  ce::testing::TempDeviceRoot root;
  // Neither null nor a real bitmap; it is only compared, so it must not reach DeleteObject or
  // another GDI call.
  HBITMAP sentinel = reinterpret_cast<HBITMAP>(0x1234);
};

TEST_F(JpegToBitmapTest, DecodesUprightAtFullSize) {
  const WCHAR* path = Put(TwoColours(16, 16));
  HBITMAP bitmap = sentinel;
  ASSERT_TRUE(JpegToBitmap(path, &bitmap));
  ASSERT_NE(bitmap, sentinel);
  DIBSECTION ds = Describe(bitmap);
  EXPECT_EQ(ds.dsBm.bmWidth, 16);
  EXPECT_EQ(ds.dsBm.bmHeight, 16);
  EXPECT_TRUE(Near(ColourAt(bitmap, 3, 2), RGB(255, 0, 0)));
  EXPECT_TRUE(Near(ColourAt(bitmap, 3, 13), RGB(0, 0, 255)));
  const BYTE* top = PixelOf(ds, 0, 0);  // the last row in memory
  // Bytes lie in the order B, G, R, so index 2 is the red channel and index 0 the blue.
  EXPECT_GT(top[2], 240);
  EXPECT_LT(top[0], 16);
  EXPECT_TRUE(Released(path));
  DeleteObject(bitmap);
}

TEST_F(JpegToBitmapTest, AWidthOffFourGetsUnwrittenExtraColumns) {
  const WCHAR* path = Put(EncodeJpeg(MakePicture(801, 2, 3, [](int, int) { return 0xFFFFFFu; })));
  HBITMAP bitmap = sentinel;
  ASSERT_TRUE(JpegToBitmap(path, &bitmap));
  DIBSECTION ds = Describe(bitmap);
  EXPECT_EQ(ds.dsBm.bmWidth, 804);
  EXPECT_EQ(ds.dsBm.bmHeight, 2);
  for (int y = 0; y < 2; ++y) {
    // Column 800 is the last one from the picture and is white; columns 801 to 803 exist only
    // through rounding 801 up to 804.
    EXPECT_GT(PixelOf(ds, 800, y)[1], 240);
    for (int x = 801; x < 804; ++x) {
      const BYTE* p = PixelOf(ds, x, y);
      EXPECT_EQ(p[0] | p[1] | p[2], 0) << x << "," << y;
    }
  }
  DeleteObject(bitmap);
}

TEST_F(JpegToBitmapTest, AFullScreenSkinLoads) {
  const WCHAR* path = Put(EncodeJpeg(MakePicture(800, 480, 3, [](int x, int y) { return (x * 255 / 800) << 16 | (y * 255 / 480); }), 90));
  HBITMAP bitmap = sentinel;
  ASSERT_TRUE(JpegToBitmap(path, &bitmap));
  DIBSECTION ds = Describe(bitmap);
  EXPECT_EQ(ds.dsBm.bmWidth, 800);
  EXPECT_EQ(ds.dsBm.bmHeight, 480);
  // At the last pixel 799 * 255 / 800 and 479 * 255 / 480 both truncate to 254.
  EXPECT_TRUE(Near(ColourAt(bitmap, 799, 479), RGB(254, 0, 254)));
  DeleteObject(bitmap);
}

// Every byte of the bitmap, padding included, against libjpeg's own decode of the same file,
// for widths that leave the wide steps of the row copies a tail of each length.
TEST_F(JpegToBitmapTest, HoldsExactlyWhatTheLibraryDecodes) {
  const std::pair<int, int> sizes[] = {{800, 480}, {801, 3}, {1, 1}, {21, 2}, {43, 2}, {64, 3}, {85, 4}, {190, 3}, {255, 2}};
  for (auto [w, h] : sizes) {
    const std::string file = EncodeJpeg(MakePicture(w, h, 3, [](int x, int y) {
      // The unsigned product wraps at 32 bits and the shift keeps its upper 24 as the colour.
      // Neighbouring pixels so differ strongly, and a shifted or swapped one cannot pass
      // unnoticed.
      return static_cast<std::uint32_t>((x * 7919 + y * 104729) * 2654435761u) >> 8;
    }), 90);
    const Picture want = DecodeJpeg(file);
    HBITMAP bitmap = sentinel;
    ASSERT_TRUE(JpegToBitmap(Put(file), &bitmap)) << w << "x" << h;
    const DIBSECTION ds = Describe(bitmap);
    ASSERT_EQ(ds.dsBm.bmWidth, RoundUp4(w));
    ASSERT_EQ(ds.dsBm.bmHeight, h);
    // The vector starts zeroed and only w pixels of a row are filled in, so the comparison also
    // demands zero padding.
    std::vector<BYTE> expected(static_cast<size_t>(ds.dsBm.bmWidthBytes) * h);
    for (int y = 0; y < h; ++y) {
      BYTE* row = expected.data() + static_cast<size_t>(h - 1 - y) * ds.dsBm.bmWidthBytes;
      for (int x = 0; x < w; ++x) {
        const BYTE* rgb = want.samples.data() + (static_cast<size_t>(y) * w + x) * 3;
        row[3 * x] = rgb[2];
        row[3 * x + 1] = rgb[1];
        row[3 * x + 2] = rgb[0];
      }
    }
    const BYTE* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
    EXPECT_TRUE(std::vector<BYTE>(bits, bits + expected.size()) == expected) << w << "x" << h;
    DeleteObject(bitmap);
  }
}

// library_complains is false where the decoder itself accepts the file and JpegToBitmap turns it
// down without a debug message, as with the grayscale picture.
struct Refused {
  const char* what;
  std::string bytes;
  bool library_complains;
};

class JpegRefusalTest : public JpegToBitmapTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(JpegRefusalTest, ReturnsFalseWithEverythingReleased) {
  const WCHAR* path = Put(GetParam().bytes);
  HBITMAP bitmap = sentinel;
  DebugCapture debug;
  EXPECT_FALSE(JpegToBitmap(path, &bitmap));
  EXPECT_EQ(bitmap, sentinel);
  EXPECT_TRUE(Released(path));
  // Compares two truths, so a message that should not be there fails the test just as a missing
  // one does.
  EXPECT_EQ(debug.text().find("JpegToBitmap: ") != std::string::npos, GetParam().library_complains)
      << debug.text();
}

// Opens with the JPEG start-of-image and APP0 markers, so it passes for a JPEG at first. The next
// two bytes, 0x0B and 0x54, then announce a segment of 2900 bytes where only 400 follow.
std::string Garbage() {
  std::string bytes = "\xFF\xD8\xFF\xE0";
  for (int i = 0; i < 400; ++i) bytes += static_cast<char>((i * 73 + 11) & 0xFF);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegRefusalTest,
    ::testing::Values(
        Refused{"grayscale", EncodeJpeg(MakePicture(8, 8, 1, [](int x, int) { return x * 30u; })), false},
        Refused{"text", "this is not a picture at all", true}, Refused{"empty", "", true},
        Refused{"garbage behind a start marker", Garbage(), true},
        Refused{"cut in the header", TwoColours(16, 16).substr(0, 40), true}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "cut in the header" becomes
      // cut_in_the_header.
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(JpegToBitmapTest, AMissingFileLeavesTheOutputAlone) {
  HBITMAP bitmap = sentinel;
  EXPECT_FALSE(JpegToBitmap(u"\\NandFlash\\none.jpg", &bitmap));
  EXPECT_EQ(bitmap, sentinel);
}

TEST_F(JpegToBitmapTest, APictureNoBitmapCanHoldGivesANullHandle) {
  // Wider than the widest bitmap the platform makes, though the decoder takes it.
  const WCHAR* path = Put(EncodeJpeg(MakePicture(16385, 8, 3, [](int, int) { return 0x808080u; })));
  HBITMAP bitmap = sentinel;
  EXPECT_FALSE(JpegToBitmap(path, &bitmap));
  // Unlike the refused files, this one overwrites the output, so after a false result the handle
  // may be either untouched or null.
  EXPECT_EQ(bitmap, nullptr);
  EXPECT_TRUE(Released(path));
}

TEST_F(JpegToBitmapTest, AFileCutInItsDataStillDecodesWithAWarning) {
  // Red on top, noise below, so that the data outweighs the tables and the cut lands in it.
  std::string whole = EncodeJpeg(MakePicture(64, 64, 3, [](int x, int y) {
    return y < 16 ? 0xFF0000u : static_cast<std::uint32_t>((x * 7919 + y * 104729) * 2654435761u) & 0xFFFFFFu;
  }));
  const WCHAR* path = Put(whole.substr(0, whole.size() * 2 / 3));
  HBITMAP bitmap = sentinel;
  DebugCapture debug;
  ASSERT_TRUE(JpegToBitmap(path, &bitmap));
  // A decoder message alone does not mean failure: here the call reports one and still returns
  // true with a full-height bitmap.
  EXPECT_NE(debug.text().find("JpegToBitmap: "), std::string::npos);
  EXPECT_EQ(Describe(bitmap).dsBm.bmHeight, 64);
  EXPECT_TRUE(Near(ColourAt(bitmap, 1, 1), RGB(255, 0, 0)));
  DeleteObject(bitmap);
}

class BlitRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<BYTE> green(800 * 480 * 3);
    std::vector<BYTE> pattern(800 * 480 * 3);
    // i steps by whole pixels, so i / 3 is the pixel number. Red holds x and blue holds y, each
    // modulo 256, while the target is plain green: a copied pixel tells where it came from.
    for (size_t i = 0; i < green.size(); i += 3) {
      green[i + 1] = 200;
      pattern[i] = static_cast<BYTE>(i / 3 % 800);
      pattern[i + 2] = static_cast<BYTE>(i / 3 / 800);
    }
    target = RgbToBitmap(green.data(), 800, 480);
    picture = RgbToBitmap(pattern.data(), 800, 480);
    dc = CreateCompatibleDC(nullptr);
    before = SelectObject(dc, target);
  }
  void TearDown() override {
    // The target has to leave the DC before it can be deleted.
    SelectObject(dc, before);
    DeleteDC(dc);
    DeleteObject(target);
    EXPECT_TRUE(DeleteObject(picture));  // BlitRect gave it back
  }
  HBITMAP target = nullptr;
  HBITMAP picture = nullptr;
  HDC dc = nullptr;
  HGDIOBJ before = nullptr;
};

TEST_F(BlitRectTest, CopiesTheRectangleToTheSamePlace) {
  BlitRect(dc, picture, 10, 20, 30, 40);
  EXPECT_EQ(GetPixel(dc, 10, 20), RGB(10, 0, 20));
  EXPECT_EQ(GetPixel(dc, 29, 39), RGB(29, 0, 39));
  // Right and bottom are exclusive: (29, 39) is copied, while these four points each lie one pixel
  // beyond an edge.
  for (POINT p : {POINT{9, 20}, POINT{30, 20}, POINT{10, 19}, POINT{10, 40}}) {
    EXPECT_EQ(GetPixel(dc, p.x, p.y), RGB(0, 200, 0)) << p.x << "," << p.y;
  }
}

TEST_F(BlitRectTest, AnEmptyRectangleCopiesNothing) {
  BlitRect(dc, picture, 50, 50, 50, 90);
  BlitRect(dc, picture, 50, 50, 90, 50);
  for (int x = 45; x < 95; x += 5) EXPECT_EQ(GetPixel(dc, x, 60), RGB(0, 200, 0)) << x;
}

TEST_F(BlitRectTest, ARectangleWiderThanAnIntCopiesWhatIsOnTheScreen) {
  // INT32_MAX - (-10) does not fit a 32-bit int, so a width computed that way would overflow. The
  // calls should fill rows 0 to 39 and columns 0 to 39 of the screen.
  BlitRect(dc, picture, -10, 0, INT32_MAX, 40);
  BlitRect(dc, picture, 0, -10, 40, INT32_MAX);
  EXPECT_EQ(GetPixel(dc, 799, 39), RGB(799 % 256, 0, 39));
  EXPECT_EQ(GetPixel(dc, 39, 479), RGB(39, 0, 479 % 256));
  // Both points lie one pixel outside the two bands.
  EXPECT_EQ(GetPixel(dc, 799, 40), RGB(0, 200, 0));
  EXPECT_EQ(GetPixel(dc, 40, 479), RGB(0, 200, 0));
}

}  // namespace
}  // namespace shared::testing
