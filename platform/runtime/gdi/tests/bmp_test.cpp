/*
 * Builds small BMP files in memory from one 3 x 2 picture and checks that the loader returns its
 * pixels, or null for damaged input. A Kind describes a layout; MakeBmp writes the headers, masks,
 * palette and rows for it, asking Encode for each pixel's value. The fixture tests store those
 * bytes under a temporary device root and load them by device path, while the BmpDecode tests hand
 * them straight to the decoder. Loaded bitmaps are read back through a memory DC and compared with
 * the same picture.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "ce_testing/temp_device_root.h"
#include "gdi/bmp_decode.h"
#include "gdi_fixture.h"

#include <string>
#include <vector>

namespace {

using Bytes = std::string;

// Writes the low byte first, the byte order BMP fields use, whatever the host's own order is.
void Put16(Bytes* b, unsigned v) {
  b->push_back(static_cast<char>(v & 0xFF));
  b->push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(Bytes* b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The test picture: 3 x 2 pixels, top row red, green, blue; bottom row white, black, grey.
const COLORREF kPicture[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                 {RGB(255, 255, 255), RGB(0, 0, 0), RGB(128, 128, 128)}};

// The tests fill this by position, so a new field belongs at the end, with a default.
struct Kind {
  const char* name;
  int bpp;
  DWORD compression = BI_RGB;
  // In the order red, green, blue. When empty, Encode falls back to 5-5-5 for 16 bits and to one
  // byte a channel above that.
  std::vector<std::uint32_t> masks = {};  // BI_BITFIELDS
  bool top_down = false;
  bool core = false;        // the 12-byte header
  // A nonzero count also goes into the 40-byte header; the 0 written otherwise stands for the full
  // 1 << bpp entries.
  int palette_size = 0;     // entries written (0: all of them)
};

// The pixel of kPicture in the kind's layout; palettes list the six colours first.
std::uint32_t Encode(const Kind& s, int index, COLORREF c) {
  if (s.bpp <= 8) return static_cast<std::uint32_t>(index);
  std::uint32_t r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  auto field = [](std::uint32_t v, std::uint32_t mask) {
    // __builtin_ctz is undefined for 0, so an absent channel has to leave here.
    if (!mask) return 0u;
    int shift = __builtin_ctz(mask);
    std::uint32_t max = mask >> shift;
    // Scales 0..255 to 0..max, rounding to nearest. For 128 under mask 0x7C00, shift is 10 and max
    // 31: (128 * 31 + 127) / 255 = 16, stored as 0x4000.
    return ((v * max + 127) / 255) << shift;
  };
  std::vector<std::uint32_t> m = s.masks;
  if (m.empty()) m = s.bpp == 16 ? std::vector<std::uint32_t>{0x7C00, 0x03E0, 0x001F}
                                 : std::vector<std::uint32_t>{0xFF0000, 0xFF00, 0xFF};
  return field(r, m[0]) | field(g, m[1]) | field(b, m[2]);
}

Bytes MakeBmp(const Kind& s) {
  Bytes dib;
  const int w = 3, h = 2;
  const int colours = s.bpp <= 8 ? (s.palette_size ? s.palette_size : 1 << s.bpp) : 0;
  if (s.core) {
    Put32(&dib, 12);
    Put16(&dib, w);
    Put16(&dib, h);
    Put16(&dib, 1);
    Put16(&dib, s.bpp);
  } else {
    Put32(&dib, 40);
    Put32(&dib, w);
    // A negative height marks rows stored top first; -2 is written as 0xFFFFFFFE.
    Put32(&dib, static_cast<std::uint32_t>(s.top_down ? -h : h));
    Put16(&dib, 1);
    Put16(&dib, s.bpp);
    Put32(&dib, s.compression);
    Put32(&dib, 0);
    Put32(&dib, 2835);
    Put32(&dib, 2835);
    Put32(&dib, s.palette_size);
    Put32(&dib, 0);
    // The masks come right after the 40 header bytes, at file offset 54, and ahead of any pixels.
    for (std::uint32_t m : s.masks) Put32(&dib, m);
  }
  for (int i = 0; i < colours; ++i) {
    // Entries past the sixth get a colour the picture lacks, so a pixel that picks one of them by
    // mistake fails the comparison.
    COLORREF c = i < 6 ? kPicture[i / 3][i % 3] : RGB(9, 9, 9);
    dib.push_back(static_cast<char>(GetBValue(c)));
    dib.push_back(static_cast<char>(GetGValue(c)));
    dib.push_back(static_cast<char>(GetRValue(c)));
    // Palette entries take four bytes after the 40-byte header but three after the core one.
    if (!s.core) dib.push_back(0);
  }
  // Must be taken before the rows are appended: dib holds just the header, masks and palette here,
  // and 14 is the file header's size.
  const std::size_t offset = 14 + dib.size();
  // Rows are padded to a multiple of four bytes: at 24 bits, 72 bits round up to three 32-bit
  // words, so 12 bytes for 9 used.
  const int stride = ((w * s.bpp + 31) / 32) * 4;
  for (int row = 0; row < h; ++row) {
    int y = s.top_down ? row : h - 1 - row;
    Bytes line(stride, '\0');
    for (int x = 0; x < w; ++x) {
      std::uint32_t v = Encode(s, y * 3 + x, kPicture[y][x]);
      int bit = x * s.bpp;
      if (s.bpp < 8) {
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0,
        // both in byte 0.
        line[bit / 8] = static_cast<char>(line[bit / 8] | (v << (8 - s.bpp - bit % 8)));
      } else {
        for (int k = 0; k < s.bpp / 8; ++k) line[bit / 8 + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
      }
    }
    dib += line;
  }
  Bytes file = "BM";
  Put32(&file, static_cast<std::uint32_t>(14 + dib.size()));
  Put32(&file, 0);
  Put32(&file, static_cast<std::uint32_t>(offset));
  return file + dib;
}

class BmpFiles : public ::testing::Test {
 protected:
  // Each call writes to the same path, and the caller must delete the bitmap it gets.
  HBITMAP Load(const Bytes& bytes) {
    root_.Put("nandflash/app/24pic/0_1.bmp", bytes);
    return SHLoadDIBitmap(u"\\nandflash\\app\\24pic\\0_1.bmp");
  }
  ce::testing::TempDeviceRoot root_;
};

TEST_F(BmpFiles, EveryDepthLoadsUpright) {
  const Kind kinds[] = {
      {"4 bits", 4},
      {"8 bits", 8},
      {"8 bits, short palette", 8, BI_RGB, {}, false, false, 6},
      {"8 bits, core header", 8, BI_RGB, {}, false, true},
      {"16 bits 5-5-5", 16},
      {"16 bits 5-6-5", 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}},
      {"24 bits", 24},
      {"24 bits top-down", 24, BI_RGB, {}, true},
      {"32 bits", 32},
      {"32 bits, other masks", 32, BI_BITFIELDS, {0xFF000000, 0x00FF0000, 0x0000FF00}},
  };
  for (const Kind& s : kinds) {
    HBITMAP bm = Load(MakeBmp(s));
    ASSERT_NE(bm, nullptr) << s.name;
    BITMAP info{};
    ASSERT_EQ(GetObject(bm, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 3) << s.name;
    EXPECT_EQ(info.bmHeight, 2) << s.name;
    EXPECT_NE(info.bmBits, nullptr) << s.name;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bm);
    gdi_test::Dib out(3, 2, 32);
    ASSERT_TRUE(BitBlt(out.dc, 0, 0, 3, 2, dc, 0, 0, SRCCOPY));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        COLORREF want = kPicture[y][x];
        COLORREF got = out.Get(x, y);
        // 16 bits hold about 5 bits a channel.
        int tolerance = s.bpp == 16 ? 8 : 0;
        // Full intensity shows why 16 bits need a tolerance of 8: 31 shifted back to eight bits is
        // 248, 7 short of 255.
        for (int shift : {0, 8, 16}) {
          EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), tolerance)
              << s.name << " at " << x << "," << y;
        }
      }
    }
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(bm));
  }
}

TEST_F(BmpFiles, OneBitIndexesThePalette) {
  // Pixels 0 and 1 of the top row are indexes 3 and 4 of the picture: 1 bit uses entries 0, 1.
  Kind s{"1 bit", 1};
  // The palette has just 1 << 1 = 2 entries, red and green.
  Bytes bytes = MakeBmp(s);
  HBITMAP bm = Load(bytes);
  ASSERT_NE(bm, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bm);
  // Index = y * 3 + x, only its lowest bit kept: top row 0, 1, 0; bottom row 1, 0, 1.
  EXPECT_EQ(GetPixel(dc, 0, 0), kPicture[0][0]);
  EXPECT_EQ(GetPixel(dc, 1, 0), kPicture[0][1]);
  EXPECT_EQ(GetPixel(dc, 2, 0), kPicture[0][0]);
  EXPECT_EQ(GetPixel(dc, 0, 1), kPicture[0][1]);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bm);
}

TEST_F(BmpFiles, DamagedFilesGiveNull) {
  const Bytes good = MakeBmp({"24 bits", 24});
  // Overwrites one field in a copy of the good file, leaving its size alone. The offsets used
  // below count from the start of the file and assume the 40-byte header.
  auto patch32 = [&](std::size_t at, std::uint32_t v) {
    Bytes b = good;
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    return b;
  };
  auto patch16 = [&](std::size_t at, unsigned v) {
    Bytes b = good;
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // The good file has 54 header bytes and two 12-byte rows, 78 in all. Cutting 7 takes the last
  // row's 3 padding bytes and 4 bytes of its pixels.
  const Case cases[] = {
      {"empty", ""},
      {"file header only", good.substr(0, 14)},
      {"not BM", "XY" + good.substr(2)},
      {"rows cut short", good.substr(0, good.size() - 7)},
      {"pixel offset past the end", patch32(10, 5000)},
      {"pixel offset inside the header", patch32(10, 20)},
      {"header size beyond the file", patch32(14, 4000)},
      {"header size too small", patch32(14, 30)},
      {"zero width", patch32(18, 0)},
      {"negative width", patch32(18, 0xFFFFFFFF)},
      {"huge width", patch32(18, 100000)},
      {"zero height", patch32(22, 0)},
      {"two planes", patch16(26, 2)},
      {"7 bits a pixel", patch16(28, 7)},
      {"run-length compression", patch32(30, BI_RLE8)},
      {"unknown compression", patch32(30, 9)},
  };
  for (const Case& c : cases) EXPECT_EQ(Load(c.bytes), nullptr) << c.what;

  // Bit fields whose masks the file cuts off.
  Bytes fields = MakeBmp({"32 bits, masks", 32, BI_BITFIELDS, {0xFF0000, 0xFF00, 0xFF}});
  // The uncut file has to load, or the null below would prove nothing about the cut.
  HBITMAP whole = Load(fields);
  EXPECT_NE(whole, nullptr);
  if (whole) DeleteObject(whole);
  // Six bytes keep the red mask and half of the green one.
  EXPECT_EQ(Load(fields.substr(0, 14 + 40 + 6)), nullptr);
  // A palette that runs past the end of the file.
  Bytes palette = MakeBmp({"8 bits", 8}).substr(0, 14 + 40 + 100);
  // 100 bytes hold 25 of the 256 entries.
  EXPECT_EQ(Load(palette), nullptr);
  // No file, or no path.
  EXPECT_EQ(SHLoadDIBitmap(u"\\nandflash\\missing.bmp"), nullptr);
  EXPECT_EQ(SHLoadDIBitmap(nullptr), nullptr);
}

TEST(BmpDecode, EveryTruncationIsRefusedWithoutReadingPastIt) {
  for (const Kind& s : {Kind{"4 bits", 4}, Kind{"16 bits", 16}, Kind{"32 bits", 32}}) {
    const Bytes full = MakeBmp(s);
    // The last row may lose its padding and nothing more.
    const std::size_t stride = ((3 * s.bpp + 31) / 32) * 4, used = (3 * s.bpp + 7) / 8;
    // At 4 bits the file has 126 bytes and its last row uses 2 of 4, so 124 are enough. At 32 bits
    // rows have no padding, and every cut must be refused.
    const std::size_t needed = full.size() - stride + used;
    for (std::size_t n = 0; n < full.size(); ++n) {
      // An exact-size heap copy, so that any read past it is caught.
      std::vector<std::uint8_t> bytes(full.begin(), full.begin() + n);
      HBITMAP bm = ce::gdi::DecodeBmpFile(bytes.data(), bytes.size());
      EXPECT_EQ(bm != nullptr, n >= needed) << s.name << " cut to " << n;
      if (bm) DeleteObject(bm);
    }
  }
}

TEST(BmpDecode, PackedDibForBitmapResources) {
  const Bytes file = MakeBmp({"8 bits", 8});
  // A packed DIB lacks the 14-byte file header and with it the pixel offset, so the rows must be
  // found from the header and palette sizes: here 40 + 256 * 4 = 1064 bytes in.
  std::vector<std::uint8_t> packed(file.begin() + 14, file.end());
  HBITMAP bm = ce::gdi::DecodePackedDib(packed.data(), packed.size());
  ASSERT_NE(bm, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bm);
  EXPECT_EQ(GetPixel(dc, 2, 1), kPicture[1][2]);
  EXPECT_EQ(GetPixel(dc, 0, 0), kPicture[0][0]);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bm);
  // 30 bytes end inside the 40-byte header.
  EXPECT_EQ(ce::gdi::DecodePackedDib(packed.data(), 30), nullptr);
}

}  // namespace
