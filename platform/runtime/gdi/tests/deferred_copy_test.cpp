// Copies put off into compatible bitmaps show exactly what copies made at once show, whatever
// is drawn, copied, written into a DIB section's memory or deleted in between, and so do the
// copies from them to a window.
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include "gdi/deferred_pixels.h"
#include "gdi/font_face.h"
#include "gdi/text_lines.h"
#include "gdi/screen_target.h"
#include "gdi_fixture.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using gdi_test::Dib;
using gdi_test::TestScreen;

// Puts copies off, or not, for one test.
class PutOff {
 public:
  explicit PutOff(bool on) : was_(ce::gdi::CopiesPutOff()) { ce::gdi::SetCopiesPutOff(on); }
  ~PutOff() { ce::gdi::SetCopiesPutOff(was_); }

 private:
  bool was_;
};

// A compatible bitmap in its own DC.
class Compatible {
 public:
  Compatible(int width, int height) : w(width), h(height) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, width, height);
    previous = SelectObject(dc, bitmap);
    ReleaseDC(nullptr, screen);
  }
  ~Compatible() {
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  Compatible(const Compatible&) = delete;
  Compatible& operator=(const Compatible&) = delete;

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  int w, h;
};

// Every pixel of a DC, read through a copy into a DIB section (which leaves the DC's tiles as
// they are).
std::vector<COLORREF> PixelsOf(HDC dc, int w, int h) {
  Dib out(w, h, 32);
  EXPECT_TRUE(BitBlt(out.dc, 0, 0, w, h, dc, 0, 0, SRCCOPY));
  std::vector<COLORREF> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(out.Get(x, y));
  return pixels;
}

// Large DIB sections (snapshots), a small one (copied at once), and compatible bitmaps of sizes
// on and off the tile grid, drawn on at random.
class Scene {
 public:
  explicit Scene(unsigned seed) : random_(seed) {
    dibs_.push_back(std::make_unique<Dib>(200, 120, 24, false));  // a skin's layout, 72 KB
    dibs_.push_back(std::make_unique<Dib>(160, 110, 32, true));   // 70 KB, top byte the program's
    dibs_.push_back(std::make_unique<Dib>(30, 20, 24, false));    // below the snapshot size
    for (auto& d : dibs_) Scribble(*d);
    // Two of one size, whose whole copies between each other carry their tiles over at once.
    for (auto [w, h] : {std::pair{200, 120}, {200, 120}, {150, 90}, {37, 13}}) {
      compatibles_.push_back(std::make_unique<Compatible>(w, h));
    }
  }

  void Step() {
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2:
        Copy(SRCCOPY, Pick(4) == 0);
        return;
      case 3:
        Copy(Pick(2) ? SRCAND : MERGEPAINT, false);
        return;
      case 4:
        Scribble(*dibs_[Pick(static_cast<int>(dibs_.size()))]);
        return;
      case 5: {
        auto [dc, w, h] = AnyTarget();
        RECT r = AnyRect(w, h);
        HBRUSH brush = CreateSolidBrush(AnyColour());
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        return;
      }
      case 6: {
        auto [dc, w, h] = AnyTarget();
        SetPixel(dc, Pick(w), Pick(h), AnyColour());
        return;
      }
      case 7: {
        auto [dc, w, h] = AnyTarget();
        RECT r = AnyRect(w, h);
        SetBkMode(dc, Pick(2) ? TRANSPARENT : OPAQUE);
        SetTextColor(dc, AnyColour());
        DrawTextW(dc, u"Navigation", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
      }
      case 8: {
        // A bitmap deleted and made again, in memory that another bitmap of its size had.
        const int i = Pick(static_cast<int>(compatibles_.size()));
        const int w = compatibles_[i]->w, h = compatibles_[i]->h;
        compatibles_[i].reset();
        compatibles_[i] = std::make_unique<Compatible>(w, h);
        return;
      }
      case 9: {
        auto [src, sw, sh] = AnySource();
        auto [dc, w, h] = AnyTarget();
        StretchBlt(dc, Pick(w), Pick(h), 1 + Pick(w), 1 + Pick(h), src, Pick(sw), Pick(sh), 1 + Pick(sw), 1 + Pick(sh),
                   SRCCOPY);
        return;
      }
    }
  }

  // Every bitmap's pixels, one after the other.
  std::vector<COLORREF> Pixels() {
    std::vector<COLORREF> all;
    for (auto& d : dibs_) {
      for (int y = 0; y < d->h; ++y)
        for (int x = 0; x < d->w; ++x) all.push_back(d->Get(x, y));
    }
    for (auto& c : compatibles_) {
      auto p = PixelsOf(c->dc, c->w, c->h);
      all.insert(all.end(), p.begin(), p.end());
    }
    return all;
  }

 private:
  struct Target {
    HDC dc;
    int w, h;
  };

  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  COLORREF AnyColour() { return RGB(Pick(256), Pick(256), Pick(256)); }
  RECT AnyRect(int w, int h) {
    const int l = Pick(w + 20) - 10, t = Pick(h + 20) - 10;
    return RECT{l, t, l + Pick(w + 10), t + Pick(h + 10)};
  }
  Target AnySource() {
    const int i = Pick(static_cast<int>(dibs_.size() + compatibles_.size()));
    if (i < static_cast<int>(dibs_.size())) return {dibs_[i]->dc, dibs_[i]->w, dibs_[i]->h};
    const auto& c = compatibles_[i - dibs_.size()];
    return {c->dc, c->w, c->h};
  }
  Target AnyTarget() { return Pick(4) == 0 ? AnySource() : AnyCompatible(); }
  Target AnyCompatible() {
    const auto& c = compatibles_[Pick(static_cast<int>(compatibles_.size()))];
    return {c->dc, c->w, c->h};
  }

  // A copy into a compatible bitmap, mostly from another one or from a large DIB section; whole
  // when asked, else anywhere and on or off the tiles.
  void Copy(DWORD rop, bool whole) {
    auto [src, sw, sh] = Pick(3) == 0 ? AnySource() : Pick(2) ? AnyCompatible() : Target{dibs_[0]->dc, dibs_[0]->w, dibs_[0]->h};
    auto [dc, w, h] = Pick(6) == 0 ? AnySource() : AnyCompatible();
    if (whole) {
      BitBlt(dc, 0, 0, w, h, src, 0, 0, rop);
      return;
    }
    const bool on_grid = Pick(2) == 0;
    constexpr int kW = ce::gdi::DeferredPixels::kTileWidth, kH = ce::gdi::DeferredPixels::kTileHeight;
    const int x = on_grid ? kW * Pick(3) : Pick(w) - 5, y = on_grid ? kH * Pick(8) : Pick(h) - 5;
    const int sx = on_grid ? kW * Pick(3) : Pick(sw), sy = on_grid ? kH * Pick(6) : Pick(sh);
    BitBlt(dc, x, y, Pick(w + 40), Pick(h + 40), src, sx, sy, rop);
  }

  // What a program writes straight into a DIB section's memory.
  void Scribble(const Dib& d) {
    const int y0 = Pick(d.h), y1 = std::min(d.h, y0 + 1 + Pick(20));
    const int x0 = Pick(d.w), x1 = std::min(d.w, x0 + 1 + Pick(60));
    const auto value = static_cast<std::uint8_t>(Pick(256));
    for (int y = y0; y < y1; ++y) std::memset(d.At(x0, y), value, static_cast<std::size_t>(x1 - x0) * d.bytes);
  }

  std::mt19937 random_;
  std::vector<std::unique_ptr<Dib>> dibs_;
  std::vector<std::unique_ptr<Compatible>> compatibles_;
};

TEST(DeferredCopies, RandomDrawingShowsWhatCopiesMadeAtOnceShow) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    constexpr int kSteps = 400, kEvery = 10;
    std::vector<std::vector<COLORREF>> now, later;
    {
      PutOff off(false);
      Scene scene(seed);
      for (int i = 1; i <= kSteps; ++i) {
        scene.Step();
        if (i % kEvery == 0) now.push_back(scene.Pixels());
      }
    }
    {
      PutOff on(true);
      Scene scene(seed);
      for (int i = 1; i <= kSteps; ++i) {
        scene.Step();
        if (i % kEvery == 0) later.push_back(scene.Pixels());
      }
    }
    ASSERT_EQ(now.size(), later.size());
    for (std::size_t k = 0; k < now.size(); ++k) {
      ASSERT_EQ(now[k], later[k]) << "seed " << seed << ", after step " << (k + 1) * kEvery;
    }
  }
}

// A program writes a DIB section's memory after copies from it were put off: each copy keeps
// what the picture held when it was made, while one or two copies still read it.
TEST(DeferredCopies, WritesToADibAfterACopyDoNotReachTheCopy) {
  PutOff on(true);
  for (int readers : {1, 2}) {
    Dib picture(200, 120, 24, false);
    picture.Fill(RGB(10, 20, 30));
    Compatible first(200, 120), second(200, 120);
    ASSERT_TRUE(BitBlt(first.dc, 0, 0, 200, 120, picture.dc, 0, 0, SRCCOPY));
    if (readers == 2) {
      ASSERT_TRUE(BitBlt(second.dc, 0, 0, 200, 120, picture.dc, 0, 0, SRCCOPY));
    }
    for (int y = 40; y < 60; ++y)
      for (int x = 0; x < 200; ++x) picture.Set(x, y, RGB(200, 100, 50));
    Compatible after(200, 120);
    ASSERT_TRUE(BitBlt(after.dc, 0, 0, 200, 120, picture.dc, 0, 0, SRCCOPY));
    // Written again once more: the copy made in between keeps the first writing.
    for (int x = 0; x < 200; ++x) picture.Set(x, 50, RGB(1, 2, 3));
    const auto was = PixelsOf(first.dc, 200, 120);
    const auto between = PixelsOf(after.dc, 200, 120);
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 200; x += 7) {
        ASSERT_EQ(was[y * 200 + x], RGB(10, 20, 30)) << readers << " readers, " << x << "," << y;
        const bool written = y >= 40 && y < 60;
        ASSERT_EQ(between[y * 200 + x], written ? RGB(200, 100, 50) : RGB(10, 20, 30)) << x << "," << y;
      }
    }
    if (readers == 2) {
      EXPECT_EQ(PixelsOf(second.dc, 200, 120), was);
    }
  }
}

// A page copied on from another page whose tiles still show a picture: on the tile grid and off
// it, what lands is the picture at the copy's offset.
TEST(DeferredCopies, CopiesOfPutOffCopiesLandAtTheirOffset) {
  PutOff on(true);
  constexpr int kW = ce::gdi::DeferredPixels::kTileWidth, kH = ce::gdi::DeferredPixels::kTileHeight;
  Dib picture(300, 100, 24, false);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) picture.Set(x, y, RGB(x & 0xFF, y, (x >> 8) * 100 + 7));
  const POINT offsets[] = {{kW, kH}, {0, kH}, {kW, 0}, {2 * kW, 3 * kH}, {5, 3}, {kW + 1, kH}};
  for (const POINT& o : offsets) {
    Compatible first(300, 100), second(300, 100);
    ASSERT_TRUE(BitBlt(first.dc, 0, 0, 300, 100, picture.dc, 0, 0, SRCCOPY));
    ASSERT_TRUE(BitBlt(second.dc, 0, 0, 300, 100, first.dc, o.x, o.y, SRCCOPY));
    const auto pixels = PixelsOf(second.dc, 300, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 300; ++x) {
        const bool inside = x + o.x < 300 && y + o.y < 100;
        ASSERT_EQ(pixels[y * 300 + x], inside ? picture.Get(x + o.x, y + o.y) : RGB(0, 0, 0))
            << "offset " << o.x << "," << o.y << " at " << x << "," << y;
      }
    }
  }
}

// A page partly put off and partly drawn on, copied to a window that another window covers in
// part and whose clip has two bands, on the tile grid and off it: the screen shows what the
// same copies from a page made at once show.
TEST(DeferredCopies, APageCopiedToAWindowShowsWhatCopiesMadeAtOnceShow) {
  struct Copy {
    RECT to;  // x, y, width, height
    POINT from;
  };
  const Copy copies[] = {
      {{0, 0, 800, 480}, {0, 0}},      // the whole page
      {{13, 5, 300, 101}, {37, 3}},    // source rows start inside a tile row
      {{500, 230, 250, 40}, {64, 8}},  // across both clip bands, on the grid
      {{-20, -9, 90, 30}, {700, 470}}, // partly off the page and the screen
  };
  std::vector<std::uint32_t> shown[2];
  for (bool put_off : {false, true}) {
    PutOff mode(put_off);
    // Made first: the first screen DC of the process sets up the screen the test then replaces.
    Dib picture(800, 480, 24, false);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 800; ++x) picture.Set(x, y, RGB(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    Compatible page(800, 480);
    ASSERT_TRUE(BitBlt(page.dc, 0, 0, 800, 480, picture.dc, 0, 0, SRCCOPY));
    SetBkMode(page.dc, TRANSPARENT);
    for (RECT r : {RECT{90, 10, 260, 40}, RECT{400, 300, 700, 330}}) {
      DrawTextW(page.dc, u"Navigation", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SetPixel(page.dc, 3, 250, RGB(1, 2, 3));
    TestScreen screen;
    screen.Own({0, 0, 800, 480}, 5);
    screen.Own({200, 60, 330, 300}, 9);
    ce::gdi::ScreenTarget target;
    target.window = 5;
    target.clip = {RECT{0, 0, 800, 237}, RECT{0, 237, 610, 480}};
    HDC window = ce::gdi::CreateScreenDC(target);
    for (const Copy& c : copies) {
      ASSERT_TRUE(BitBlt(window, c.to.left, c.to.top, c.to.right, c.to.bottom, page.dc, c.from.x, c.from.y, SRCCOPY));
      shown[put_off].insert(shown[put_off].end(), screen.pixels.begin(), screen.pixels.end());
    }
    ce::gdi::DeleteScreenDC(window);
  }
  ASSERT_EQ(shown[0].size(), shown[1].size());
  for (std::size_t i = 0; i < shown[0].size(); ++i) {
    const std::size_t pixel = i % (800 * 480);
    ASSERT_EQ(shown[0][i], shown[1][i]) << "copy " << i / (800 * 480) << " at " << pixel % 800 << "," << pixel / 800;
  }
}

// Rows of one tile row walked together give the pieces each row gives alone, also when a row
// has more runs than the walk keeps.
TEST(DeferredCopies, RowsOfATileRowShareTheirPieces) {
  constexpr int kW = ce::gdi::DeferredPixels::kTileWidth, kH = ce::gdi::DeferredPixels::kTileHeight;
  constexpr int kColumns = 80, kWidth = kColumns * kW - 9, kHeight = 3 * kH;
  std::vector<std::uint32_t> memory(static_cast<std::size_t>(kWidth) * kHeight);
  ce::gdi::Surface surface;
  surface.top = reinterpret_cast<std::uint8_t*>(memory.data());
  surface.stride = kWidth * 4;
  surface.width = kWidth;
  surface.height = kHeight;
  ce::gdi::DeferredPixels tiles(surface);
  // Every other tile of the middle tile row into memory: 80 runs there; the others one each.
  for (int c = 0; c < kColumns; c += 2) tiles.Materialize(RECT{c * kW, kH, c * kW + 1, kH + 1});
  struct Piece {
    int y, x, n;
    const std::uint8_t* pixels;
    std::uint32_t colour;
    bool operator==(const Piece&) const = default;
  };
  const RECT ranges[] = {{0, kH, kWidth, 2 * kH}, {70, kH + 3, 1000, kH + 7}, {5, 0, 600, kH},
                         {kWidth - 30, 2 * kH + 1, kWidth, 3 * kH}};
  for (const RECT& r : ranges) {
    std::vector<Piece> alone, together;
    for (int y = r.top; y < r.bottom; ++y) {
      tiles.ForEachPiece(y, r.left, r.right, [&](int x, int n, const ce::gdi::Piece& p) {
        alone.push_back({y, x, n, p.pixels, p.colour});
      });
    }
    tiles.ForEachPieceInBand(r.top, r.bottom, r.left, r.right, [&](int y, int x, int n, const ce::gdi::Piece& p) {
      together.push_back({y, x, n, p.pixels, p.colour});
    });
    EXPECT_FALSE(alone.empty());
    EXPECT_TRUE(alone == together) << "rows " << r.top << "-" << r.bottom << ", columns " << r.left << "-" << r.right;
  }
}

// A caption whose glyphs blend as one picture, drawn onto a page just put off at every offset
// to the tile grid, clipped or not, shows what it shows on a page copied at once: the tiles
// under it go into memory a run of them at a time.
TEST(DeferredCopies, CaptionsOnAPutOffPageShowWhatCopiesMadeAtOnceShow) {
  const LOGFONTW lf = gdi_test::Font(u"Arial", -20);
  const std::u16string text = u"Navigation Sgpy";
  {
    // Else the captions would blend glyph by glyph, tile row by tile row.
    ce::gdi::LaidLine& line =
        ce::gdi::LineOf(ce::gdi::ResolveFont(lf).get(), text.data(), static_cast<int>(text.size()), nullptr);
    ASSERT_NE(ce::gdi::PictureOf(line), nullptr);
  }
  Dib picture(200, 120, 24, false);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) picture.Set(x, y, RGB(x, y * 2, (x ^ y) & 0xFF));
  std::vector<std::vector<COLORREF>> shown[2];
  for (bool put_off : {false, true}) {
    PutOff mode(put_off);
    Compatible page(200, 120);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ before = SelectObject(page.dc, font);
    SetBkMode(page.dc, TRANSPARENT);
    SetTextColor(page.dc, RGB(255, 255, 255));
    for (int dy = 0; dy < ce::gdi::DeferredPixels::kTileHeight; ++dy) {
      for (RECT r : {RECT{3, 30, 190, 60}, RECT{50, 70, 120, 90}}) {  // the second clips the ink
        ASSERT_TRUE(BitBlt(page.dc, 0, 0, 200, 120, picture.dc, 0, 0, SRCCOPY));
        r.top += dy, r.bottom += dy, r.left += 5 * dy, r.right += 5 * dy;
        DrawTextW(page.dc, text.data(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        shown[put_off].push_back(PixelsOf(page.dc, 200, 120));
      }
    }
    SelectObject(page.dc, before);
    DeleteObject(font);
  }
  ASSERT_EQ(shown[0].size(), shown[1].size());
  for (std::size_t k = 0; k < shown[0].size(); ++k) ASSERT_TRUE(shown[0][k] == shown[1][k]) << "caption " << k;
}

// A compatible bitmap reads black until drawn on, also in memory a deleted one drew on.
TEST(DeferredCopies, NewBitmapsAreBlackInReusedMemory) {
  const RECT all{0, 0, 800, 480};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  {
    Compatible page(800, 480);
    FillRect(page.dc, &all, white);
  }
  Compatible page(800, 480);
  const RECT part{100, 100, 110, 101};
  FillRect(page.dc, &part, white);
  DeleteObject(white);
  const auto pixels = PixelsOf(page.dc, 800, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      const bool drawn = x >= 100 && x < 110 && y == 100;
      ASSERT_EQ(pixels[y * 800 + x], drawn ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(page.dc, 111, 100), RGB(0, 0, 0));
}

}  // namespace
