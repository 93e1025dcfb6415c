// The row conversions and the owner scan that page copies run through, at every length and
// boundary position that their wide steps and their tails meet.
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi/dc.h"
#include "gdi/fill.h"
#include "gdi/pixel_format.h"
#include "gdi/screen_target.h"
#include "gdi_fixture.h"

#include <cstring>
#include <vector>

namespace {

using ce::gdi::PixelFormat;

TEST(PixelRows, EveryLengthConvertsLikeOnePixelAtATime) {
  for (PixelFormat f : {PixelFormat::kBgr24, PixelFormat::kXrgb32, PixelFormat::kRgb555, PixelFormat::kRgb565}) {
    const int bytes = ce::gdi::BytesPerPixel(f);
    for (int n = 0; n <= 70; ++n) {
      // Exactly the row's bytes, so that a read past its end is a heap overflow.
      std::vector<std::uint8_t> row(static_cast<std::size_t>(n) * bytes);
      for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>(i * 37 + n);
      std::vector<std::uint32_t> out(n + 1, 0xDEADBEEF);
      ce::gdi::RowToXrgb(f, row.data(), out.data(), n);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(out[i], ce::gdi::ReadXrgb(f, row.data() + i * bytes)) << bytes * 8 << " bits, n=" << n << " i=" << i;
      }
      EXPECT_EQ(out[n], 0xDEADBEEFu) << "written past the row, n=" << n;
    }
  }
}

// One window's run on a screen row starts and ends at each position of a wide step, whatever
// the copy comes from: a 32-bit or a 24-bit picture, or a page whose copy of one was put off.
TEST(PixelRows, WindowCopyStopsExactlyAtOtherWindowsPixels) {
  gdi_test::TestScreen screen;
  gdi_test::Dib wide(800, 100, 32), skin(800, 100, 24, false);
  wide.Fill(RGB(255, 255, 255));
  skin.Fill(RGB(255, 255, 255));
  HDC page = CreateCompatibleDC(nullptr);
  HBITMAP page_bitmap = CreateCompatibleBitmap(wide.dc, 800, 100);
  HGDIOBJ before = SelectObject(page, page_bitmap);
  ASSERT_TRUE(BitBlt(page, 0, 0, 800, 100, skin.dc, 0, 0, SRCCOPY));
  ce::gdi::ScreenTarget target;
  target.window = 5;
  for (HDC source : {wide.dc, skin.dc, page}) {
    for (int copied : {800, 797, 45}) {
      for (int start = 0; start < 40; ++start) {
        for (int length : {1, 7, 8, 15, 16, 17, 33, 43, 700, 795}) {
          std::fill(screen.pixels.begin(), screen.pixels.begin() + 800, 0u);
          std::fill(screen.owner.begin(), screen.owner.begin() + 800, 9u);
          screen.Own({start, 0, std::min(start + length, 800), 1}, 5);
          HDC dc = ce::gdi::CreateScreenDC(target);
          ASSERT_TRUE(BitBlt(dc, 0, 0, copied, 1, source, 0, 0, SRCCOPY));
          ce::gdi::DeleteScreenDC(dc);
          for (int x = 0; x < 800; ++x) {
            const bool drawn = x >= start && x < start + length && x < copied;
            ASSERT_EQ(screen.Pixel(x, 0), drawn ? 0xFFFFFFu : 0u)
                << copied << " copied, run " << start << "+" << length << " x=" << x;
          }
        }
      }
    }
  }
  SelectObject(page, before);
  DeleteObject(page_bitmap);
  DeleteDC(page);
}

// Text edges: every coverage over every pair of channel values, as (c * a + d * (255 - a) + 127)
// / 255 per channel; an uncovered pixel keeps even a DIB section's top byte, a covered one loses it.
TEST(PixelRows, GlyphBlendIsExactForEveryCoverageAndChannelValue) {
  gdi_test::Dib row(256, 1, 32);
  ce::gdi::Glyph glyph;
  glyph.width = 256;
  glyph.rows = 1;
  for (int a = 0; a < 256; ++a) glyph.coverage.push_back(static_cast<std::uint8_t>(a));
  ce::gdi::DrawTarget t;
  ASSERT_TRUE(ce::gdi::GetDrawTarget(ce::gdi::LookupAs<ce::gdi::DcObject>(row.dc), &t));
  auto channels = [](unsigned v) { return (v ^ 0x5A) << 16 | (255 - v) << 8 | v; };
  auto blend = [](unsigned c, unsigned d, unsigned a) { return (c * a + d * (255 - a) + 127) / 255; };
  for (unsigned c = 0; c < 256; ++c) {
    for (unsigned d = 0; d < 256; ++d) {
      const std::uint32_t before = 0xAB000000u | channels(d);
      for (int x = 0; x < 256; ++x) std::memcpy(row.At(x, 0), &before, 4);
      const std::uint32_t colour = channels(c);
      ce::gdi::BlendGlyph(t, nullptr, glyph, 0, 0, colour);
      for (unsigned a = 0; a < 256; ++a) {
        std::uint32_t want = before;
        if (a > 0) {
          want = 0;
          for (int shift : {0, 8, 16}) want |= blend(colour >> shift & 0xFF, before >> shift & 0xFF, a) << shift;
        }
        std::uint32_t got;
        std::memcpy(&got, row.At(static_cast<int>(a), 0), 4);
        ASSERT_EQ(got, want) << "colour " << c << " over " << d << " at coverage " << a;
      }
    }
  }
}

}  // namespace
