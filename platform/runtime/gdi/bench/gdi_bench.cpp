// What the programs draw most: captions, the gomoku window's shapes and stones, and full-screen
// copies of a page onto the screen.
#include <ce/gdi.h>

#include <benchmark/benchmark.h>

#include "gdi/font_face.h"
#include "gdi/pixel_format.h"
#include "gdi/screen_target.h"

#include "bench_screen.h"

#include <cstring>
#include <vector>

namespace {

using ce::gdi::kScreenHeight;
using ce::gdi::kScreenWidth;
using gdi_bench::CaptionFont;
using gdi_bench::Setup;
using gdi_bench::setup;

void DrawCaption(HDC dc) {
  RECT r{300, 200, 500, 250};
  DrawTextW(dc, u"Navigation", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Caption(benchmark::State& state, bool cached) {
  HDC dc = setup().page;
  HFONT font = CaptionFont();
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  DrawCaption(dc);  // warms the cache
  ce::gdi::SetGlyphCacheEnabled(cached);
  for (auto _ : state) DrawCaption(dc);
  ce::gdi::SetGlyphCacheEnabled(true);
  SelectObject(dc, old);
  DeleteObject(font);
}

void BM_CaptionCached(benchmark::State& state) { Caption(state, true); }
void BM_CaptionThroughFreeType(benchmark::State& state) { Caption(state, false); }

// As the shell draws each caption: a font made, selected and deleted around it.
void BM_CaptionWithItsOwnFont(benchmark::State& state) {
  HDC dc = setup().page;
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  for (auto _ : state) {
    HFONT font = CaptionFont();
    HGDIOBJ old = SelectObject(dc, font);
    DrawCaption(dc);
    SelectObject(dc, old);
    DeleteObject(font);
  }
}

// The gomoku window's close spot and border, on the window's DC.
void BM_Ellipse(benchmark::State& state) {
  HDC dc = setup().window;
  HBRUSH brush = CreateSolidBrush(RGB(242, 232, 207));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(252, 212, 207));
  HGDIOBJ old_brush = SelectObject(dc, brush), old_pen = SelectObject(dc, pen);
  for (auto _ : state) Ellipse(dc, 765, 0, 792, 20);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void BM_RoundRect(benchmark::State& state) {
  HDC dc = setup().window;
  HBRUSH brush = CreateSolidBrush(RGB(207, 169, 136));
  HGDIOBJ old = SelectObject(dc, brush);
  for (auto _ : state) RoundRect(dc, 2, 2, 798, 454, 8, 8);
  SelectObject(dc, old);
  DeleteObject(brush);
}

// One stone: its mask with MERGEPAINT, then the stone with SRCAND, 27 x 27 each.
void BM_StonePair(benchmark::State& state) {
  HDC dc = setup().window;
  HDC mask = CreateCompatibleDC(dc), stone = CreateCompatibleDC(dc);
  HBITMAP mask_bm = CreateCompatibleBitmap(dc, 27, 27), stone_bm = CreateCompatibleBitmap(dc, 27, 27);
  SelectObject(mask, mask_bm);
  SelectObject(stone, stone_bm);
  for (auto _ : state) {
    BitBlt(dc, 202, 33, 27, 27, mask, 0, 0, MERGEPAINT);
    BitBlt(dc, 202, 33, 27, 27, stone, 0, 0, SRCAND);
  }
  DeleteDC(mask);
  DeleteDC(stone);
  DeleteObject(mask_bm);
  DeleteObject(stone_bm);
}

// A page from its memory DC onto the screen, against copying the framebuffer's bytes.
void BM_FullScreenBlitToWindow(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) BitBlt(s.window, 0, 0, kScreenWidth, kScreenHeight, s.page, 0, 0, SRCCOPY);
  state.SetBytesProcessed(state.iterations() * kScreenWidth * kScreenHeight * 4);
}

void BM_FullScreenBlitToWholeScreenDc(benchmark::State& state) {
  Setup& s = setup();
  HDC screen = GetDC(nullptr);
  for (auto _ : state) BitBlt(screen, 0, 0, kScreenWidth, kScreenHeight, s.page, 0, 0, SRCCOPY);
  ReleaseDC(nullptr, screen);
  state.SetBytesProcessed(state.iterations() * kScreenWidth * kScreenHeight * 4);
}

void BM_FramebufferMemcpy(benchmark::State& state) {
  Setup& s = setup();
  std::vector<std::uint32_t> from(kScreenWidth * kScreenHeight, 0x102030);
  for (auto _ : state) {
    std::memcpy(s.pixels.data(), from.data(), from.size() * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenWidth * kScreenHeight * 4);
}

// Rows of a 24-bit skin turned into screen rows, against copying the same bytes: one
// iteration is every row of an 800 x 480 picture.
struct SkinRows {
  std::vector<std::uint8_t> skin = std::vector<std::uint8_t>(kScreenWidth * kScreenHeight * 3);
  std::vector<std::uint32_t> screen = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight);
  SkinRows() {
    for (std::size_t i = 0; i < skin.size(); ++i) skin[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  }
};

void BM_SkinRowsToXrgb(benchmark::State& state) {
  static SkinRows rows;
  for (auto _ : state) {
    for (int y = 0; y < kScreenHeight; ++y) {
      ce::gdi::RowToXrgb(ce::gdi::PixelFormat::kBgr24, rows.skin.data() + y * kScreenWidth * 3,
                         rows.screen.data() + y * kScreenWidth, kScreenWidth);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenHeight);
}

void BM_SkinRowsMemcpy(benchmark::State& state) {
  static SkinRows rows;
  for (auto _ : state) {
    for (int y = 0; y < kScreenHeight; ++y) {
      std::memcpy(rows.screen.data() + y * kScreenWidth, rows.skin.data() + y * kScreenWidth * 3, kScreenWidth * 3);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenHeight);
}

// One cell as the shell draws it: the whole page rendered into a fresh cache through a fresh
// 800 x 480 bitmap, and the cell's rectangle copied from the cache to the window.
void BM_CellThroughAFreshPageCache(benchmark::State& state) {
  Setup& s = setup();
  const HBITMAP skin = gdi_bench::SkinPicture();
  for (auto _ : state) {
    HDC cache = CreateCompatibleDC(s.window);
    HBITMAP cache_bitmap = CreateCompatibleBitmap(s.window, kScreenWidth, kScreenHeight);
    HGDIOBJ cache_before = SelectObject(cache, cache_bitmap);
    HDC through = CreateCompatibleDC(s.window);
    HBITMAP through_bitmap = CreateCompatibleBitmap(s.window, kScreenWidth, kScreenHeight);
    HGDIOBJ through_before = SelectObject(through, through_bitmap);
    HDC picture = CreateCompatibleDC(s.window);
    HGDIOBJ picture_before = SelectObject(picture, skin);
    BitBlt(through, 0, 0, kScreenWidth, kScreenHeight, picture, 0, 0, SRCCOPY);
    BitBlt(cache, 0, 0, kScreenWidth, kScreenHeight, through, 0, 0, SRCCOPY);
    SelectObject(through, through_before);
    SelectObject(picture, picture_before);
    DeleteObject(through_bitmap);
    DeleteDC(through);
    DeleteDC(picture);
    BitBlt(s.window, 330, 255, 140, 110, cache, 330, 255, SRCCOPY);
    SelectObject(cache, cache_before);
    DeleteDC(cache);
    DeleteObject(cache_bitmap);
  }
}

BENCHMARK(BM_CaptionCached);
BENCHMARK(BM_CaptionThroughFreeType);
BENCHMARK(BM_CaptionWithItsOwnFont);
BENCHMARK(BM_Ellipse);
BENCHMARK(BM_RoundRect);
BENCHMARK(BM_StonePair);
BENCHMARK(BM_FullScreenBlitToWindow);
BENCHMARK(BM_FullScreenBlitToWholeScreenDc);
BENCHMARK(BM_FramebufferMemcpy);
BENCHMARK(BM_SkinRowsToXrgb);
BENCHMARK(BM_CellThroughAFreshPageCache);
BENCHMARK(BM_SkinRowsMemcpy);

}  // namespace
