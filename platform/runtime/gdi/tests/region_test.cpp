/*
 * Tests regions both through their GDI handles and through the Region class behind them. Results
 * are compared as rectangle lists, which depend on the way an area is cut into bands from top to
 * bottom and left to right, and random combinations are checked against a grid of booleans. The
 * last test follows a region into a DC, where it limits what FillRect may paint.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include <array>

#include "gdi/region.h"
#include "gdi_fixture.h"

namespace {

// Order counts: the same area cut up differently, or listed in another order, is not the same
// here.
bool Same(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].left != b[i].left || a[i].top != b[i].top || a[i].right != b[i].right || a[i].bottom != b[i].bottom) {
      return false;
    }
  }
  return true;
}

TEST(Regions, CombineTable) {
  // Two 4 x 4 squares overlapping in a 2 x 2 corner.
  struct Case {
    int mode;
    int type;
    std::vector<RECT> rects;
  };
  // The squares' edges cut the rows into bands 0-2, 2-4 and 4-6. In the middle band a spans 0-4
  // and b spans 2-6: OR joins them to 0-6, XOR leaves 0-2 and 4-6, DIFF leaves 0-2. COPY takes a
  // and ignores b.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {{2, 2, 4, 4}}},
      {RGN_OR, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
      {RGN_XOR, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
      {RGN_DIFF, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 2, 4}}},
      {RGN_COPY, SIMPLEREGION, {{0, 0, 4, 4}}},
  };
  HRGN a = CreateRectRgn(0, 0, 4, 4);
  HRGN b = CreateRectRgn(2, 2, 6, 6);
  for (const Case& c : cases) {
    // CombineRgn writes into an existing region, so an empty one is made to receive the result.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << c.mode;
    EXPECT_TRUE(Same(ce::gdi::RegionRects(out), c.rects)) << c.mode;
    DeleteObject(out);
  }
  // Disjoint AND is empty; OR of touching halves is one rectangle again.
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  HRGN far = CreateRectRgn(10, 10, 12, 12);
  EXPECT_EQ(CombineRgn(out, a, far, RGN_AND), NULLREGION);
  HRGN right = CreateRectRgn(4, 0, 8, 4);
  EXPECT_EQ(CombineRgn(out, a, right, RGN_OR), SIMPLEREGION);
  EXPECT_TRUE(Same(ce::gdi::RegionRects(out), {{0, 0, 8, 4}}));
  // The destination may be one of the sources.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_DIFF), COMPLEXREGION);
  // (3,3) lay in both squares and is gone after the difference; (1,3) was in the first alone and
  // stays.
  EXPECT_FALSE(PtInRegion(a, 3, 3));
  EXPECT_TRUE(PtInRegion(a, 1, 3));
  EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_AND), ERROR);
  EXPECT_EQ(CombineRgn(out, a, b, 9), ERROR);
  for (HRGN r : {a, b, out, far, right}) EXPECT_TRUE(DeleteObject(r));
  // The handle in a is dead by now and gives an empty list.
  EXPECT_TRUE(ce::gdi::RegionRects(a).empty());
}

TEST(Regions, CombinationsAgreeWithAPixelModel) {
  // Random rectangles on a 12 x 12 grid, combined in random ways, checked pixel by pixel.
  std::uint32_t seed = 12345;
  // A fixed seed makes each run use the same rectangles. The unsigned arithmetic wraps by
  // definition, and the high bits are taken because the low bits of such a generator repeat after
  // short periods.
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  using Grid = std::array<std::array<bool, 12>, 12>;
  // Region and model both start empty and take the same four steps, so they may differ only
  // through a fault in Combine or Contains.
  for (int round = 0; round < 200; ++round) {
    ce::gdi::Region region;
    Grid model{};
    for (int step = 0; step < 4; ++step) {
      // r and b depend on l and t declared before them and reach 12 at most: for l = 11, next(2)
      // gives a right edge of 11 or 12. Equal edges do occur, so empty rectangles are combined as
      // well.
      int l = next(12), t = next(12), r = l + next(13 - l), b = t + next(13 - t);
      int mode = RGN_AND + next(4);
      region = ce::gdi::Region::Combine(region, ce::gdi::Region(RECT{l, t, r, b}), mode);
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
          bool in = x >= l && x < r && y >= t && y < b;
          bool& m = model[y][x];
          m = mode == RGN_AND ? m && in : mode == RGN_OR ? m || in : mode == RGN_XOR ? m != in : m && !in;
        }
      }
    }
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) ASSERT_EQ(region.Contains(x, y), model[y][x]) << round << ": " << x << "," << y;
    // Bands: sorted, no overlaps, no empty rectangles.
    const auto& rects = region.rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      ASSERT_LT(rects[i].left, rects[i].right);
      ASSERT_LT(rects[i].top, rects[i].bottom);
      if (i == 0) continue;
      const RECT& p = rects[i - 1];
      bool same_band = p.top == rects[i].top && p.bottom == rects[i].bottom;
      // Within a band the comparison is strict, because rectangles that touch side by side must
      // have been merged into one. Bands may touch, as the next can start on the row where the
      // last one ended.
      ASSERT_TRUE(same_band ? p.right < rects[i].left : p.bottom <= rects[i].top) << round;
    }
  }
}

TEST(Regions, BoxPointOffsetAndReset) {
  RECT r{5, 6, 9, 8};
  HRGN rgn = CreateRectRgnIndirect(&r);
  RECT box{};
  EXPECT_EQ(GetRgnBox(rgn, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.bottom, 8);
  // Left and top inside, right and bottom outside.
  EXPECT_TRUE(PtInRegion(rgn, 5, 6));
  EXPECT_FALSE(PtInRegion(rgn, 9, 6));
  EXPECT_FALSE(PtInRegion(rgn, 5, 8));
  // The shift moves the corner from (5,6) to (0,0), which is then inside.
  EXPECT_EQ(OffsetRgn(rgn, -5, -6), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(rgn, 0, 0));
  // Left and right are both 3, so the region becomes empty, yet the call succeeds.
  EXPECT_TRUE(SetRectRgn(rgn, 3, 3, 3, 9));
  EXPECT_EQ(GetRgnBox(rgn, &box), NULLREGION);
  EXPECT_EQ(CreateRectRgnIndirect(nullptr), nullptr);
  EXPECT_EQ(GetRgnBox(reinterpret_cast<HRGN>(0x77), &box), ERROR);
  DeleteObject(rgn);
}

TEST(Regions, ClipRegionLimitsDrawingAndCanBeRemoved) {
  gdi_test::Dib dib(6, 3, 32);
  HRGN a = CreateRectRgn(0, 0, 2, 3);
  HRGN b = CreateRectRgn(4, 1, 6, 2);
  CombineRgn(a, a, b, RGN_OR);
  EXPECT_EQ(SelectClipRgn(dib.dc, a), COMPLEXREGION);
  // The DC keeps its own copy.
  DeleteObject(a);
  DeleteObject(b);
  RECT box{};
  // The box spans both parts, so its right edge is the 6 of the second rectangle, though columns 2
  // and 3 are in neither.
  EXPECT_EQ(GetClipBox(dib.dc, &box), COMPLEXREGION);
  EXPECT_EQ(box.right, 6);
  RECT all{0, 0, 6, 3};
  FillRect(dib.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const std::map<COLORREF, char> legend{{RGB(255, 255, 255), '#'}, {RGB(0, 0, 0), '.'}};
  EXPECT_EQ(gdi_test::Picture(dib, legend), (std::vector<std::string>{"##....", "##..##", "##...."}));
  // A null region removes the clip, and the next fill reaches (3,0), which lay in the gap before.
  EXPECT_EQ(SelectClipRgn(dib.dc, nullptr), SIMPLEREGION);
  FillRect(dib.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(dib.Get(3, 0), RGB(255, 255, 255));
}

}  // namespace
