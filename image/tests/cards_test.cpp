// The 36 card pictures load as 24-bit bitmaps and show their value as that many pips.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "image_test_support.h"

namespace image::test {
namespace {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::array<int, 3>> pixels;  // top row first, R G B
};

std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return value;
}

// Reads a BMP the way a bitmap loader must find it: file header, 40-byte info header, 24 bits,
// no compression, bottom-up rows padded to four bytes.
Bitmap LoadBmp(const Bytes& b) {
  Bitmap bmp;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return bmp;
  EXPECT_EQ(Le(b, 2, 4), b.size());
  EXPECT_EQ(Le(b, 14, 4), 40u);
  EXPECT_EQ(Le(b, 26, 2), 1u);
  EXPECT_EQ(Le(b, 28, 2), 24u);
  EXPECT_EQ(Le(b, 30, 4), 0u);
  const int width = static_cast<int>(Le(b, 18, 4));
  const int height = static_cast<int>(Le(b, 22, 4));
  const std::size_t offset = Le(b, 10, 4);
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (width <= 0 || height <= 0 || offset + stride * height != b.size()) return bmp;
  bmp.width = width;
  bmp.height = height;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + stride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      bmp.pixels.push_back({b[row + 3 * x + 2], b[row + 3 * x + 1], b[row + 3 * x]});
    }
  }
  return bmp;
}

// Pips in the middle of the card (clear of the corner marks): ink regions of some size.
int CountPips(const Bitmap& bmp) {
  const int x0 = 36, x1 = 104, y0 = 36, y1 = 164;
  std::vector<bool> seen(bmp.pixels.size());
  auto ink = [&](int x, int y) {
    const auto& p = bmp.pixels[y * bmp.width + x];
    return p[0] + p[1] + p[2] < 500;  // anything clearly darker than the white face
  };
  int pips = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (seen[y * bmp.width + x] || !ink(x, y)) continue;
      int area = 0;
      std::vector<std::pair<int, int>> stack{{x, y}};
      seen[y * bmp.width + x] = true;
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++area;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = cx + dx, ny = cy + dy;
          if (nx < x0 || nx >= x1 || ny < y0 || ny >= y1) continue;
          if (seen[ny * bmp.width + nx] || !ink(nx, ny)) continue;
          seen[ny * bmp.width + nx] = true;
          stack.push_back({nx, ny});
        }
      }
      if (area >= 40) ++pips;
    }
  }
  return pips;
}

TEST(Cards, ThirtySixBitmapsShowTheirValue) {
  std::set<Bytes> distinct;
  for (int set = 0; set <= 2; ++set) {
    for (int value = 1; value <= 12; ++value) {
      const std::string name = std::to_string(set) + "_" + std::to_string(value) + ".bmp";
      SCOPED_TRACE(name);
      const Bytes file = ReadFile(InSample("\\nandflash\\app\\24pic\\" + name));
      const Bitmap bmp = LoadBmp(file);
      ASSERT_EQ(bmp.width, 140);
      ASSERT_EQ(bmp.height, 200);
      EXPECT_EQ(CountPips(bmp), value);
      distinct.insert(file);
    }
  }
  EXPECT_EQ(distinct.size(), 36u);
  // The sets are told apart by suit colour too: hearts are red, spades are not.
  const Bitmap spade = LoadBmp(ReadFile(InSample("\\nandflash\\app\\24pic\\0_1.bmp")));
  const Bitmap heart = LoadBmp(ReadFile(InSample("\\nandflash\\app\\24pic\\1_1.bmp")));
  const auto& s = spade.pixels[100 * 140 + 70];
  const auto& h = heart.pixels[100 * 140 + 70];
  EXPECT_LT(s[0], 100);
  EXPECT_GT(h[0], 150);
  EXPECT_LT(h[1], 100);
}

}  // namespace
}  // namespace image::test
