// Captions as the shell draws them on every paint: the six of a page, each in a rectangle of
// its own, onto a page cache whose picture was just put off, and onto the window.
#include <ce/gdi.h>

#include <benchmark/benchmark.h>

#include "bench_screen.h"

#include <atomic>
#include <cstdint>

namespace {

using gdi_bench::kScreenHeight;
using gdi_bench::kScreenWidth;
using gdi_bench::setup;

constexpr const WCHAR* kCaptions[] = {u"Navigation", u"Music", u"Video", u"Pictures", u"Settings", u"Games"};

void DrawCaptions(HDC dc) {
  for (int i = 0; i < 6; ++i) {
    RECT r{(i % 3) * 266, 200 + (i / 3) * 140, (i % 3) * 266 + 266, 230 + (i / 3) * 140};
    DrawTextW(dc, kCaptions[i], -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

// The six captions with the caption font selected into `dc` (white, transparent).
template <class Each>
void Captions(benchmark::State& state, HDC dc, Each&& before_each) {
  HFONT font = gdi_bench::CaptionFont();
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  DrawCaptions(dc);  // glyphs rendered once, as a running shell has them
  for (auto _ : state) {
    before_each();
    DrawCaptions(dc);
  }
  SelectObject(dc, old);
  DeleteObject(font);
  state.SetItemsProcessed(state.iterations() * 6);
}

// As on the device, whose owner map has a generation: rows of owners are read once, not in
// every drawing operation.
void BM_SixCaptionsOntoWindow(benchmark::State& state) {
  gdi_bench::Setup& s = setup();
  static const std::atomic<std::uint32_t> generation{1};
  ce::gdi::SetScreen({s.pixels.data(), s.owner.data(), &generation});
  Captions(state, s.window, [] {});
  ce::gdi::SetScreen({s.pixels.data(), s.owner.data()});
}

// Each time onto the page's picture put off anew, so that the tiles under the ink go into memory.
void BM_SixCaptionsOntoPutOffPage(benchmark::State& state) {
  HDC page = setup().page;
  HDC picture = CreateCompatibleDC(page);
  HGDIOBJ before = SelectObject(picture, gdi_bench::SkinPicture());
  Captions(state, page, [&] { BitBlt(page, 0, 0, kScreenWidth, kScreenHeight, picture, 0, 0, SRCCOPY); });
  SelectObject(picture, before);
  DeleteDC(picture);
}

// The put-off copy alone: what the benchmark above spends besides its captions.
void BM_PutOffPageAlone(benchmark::State& state) {
  HDC page = setup().page;
  HDC picture = CreateCompatibleDC(page);
  HGDIOBJ before = SelectObject(picture, gdi_bench::SkinPicture());
  for (auto _ : state) BitBlt(page, 0, 0, kScreenWidth, kScreenHeight, picture, 0, 0, SRCCOPY);
  SelectObject(picture, before);
  DeleteDC(picture);
}

BENCHMARK(BM_SixCaptionsOntoWindow);
BENCHMARK(BM_SixCaptionsOntoPutOffPage);
BENCHMARK(BM_PutOffPageAlone);

}  // namespace
