// One paint of the device information page with the plain copy (the texts into the back buffer,
// then the copy onto the paint DC) against one full-screen blit onto the same window, on a
// real device server: this process plays the page with the page's own class.
#include <benchmark/benchmark.h>

#include <ce/ce.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fixture/device.h"
#include "page/edition_dlg.h"
#include "page/edition_skin.h"
#include "page/page_paint.h"
#include "page/resource_ids.h"

namespace {

struct PageOnDevice {
  devsim::scenario::Device device;
  std::unique_ptr<CEditionDlg> page;
};

void BringUp(PageOnDevice& s) {
  std::string error;
  if (!s.device.Boot({devsim::scenario::BootConfig::Image::kSample, 1}, &error)) {
    std::fprintf(stderr, "page_paint_bench: %s\n", error.c_str());
    return;
  }
  setenv("DEVSIM_ROOT", s.device.root().c_str(), 1);
  ReadEditionSkinFile();
  auto page = std::make_unique<CEditionDlg>();
  if (!page->Create(IDD_EDITION_PAGE)) return;
  UpdateWindow(*page);
  s.page = std::move(page);
}

// One device for the whole run.
PageOnDevice& Page() {
  static PageOnDevice page;
  static const bool brought_up = (BringUp(page), true);
  (void)brought_up;
  return page;
}

bool Ready(benchmark::State& state) {
  if (Page().page) return true;
  state.SkipWithError("no page to paint");
  return false;
}

// Blacks the window out, then paints it: FALSE when the page did not come back.
bool Paints(HWND window) {
  HDC dc = GetDC(window);
  BitBlt(dc, 0, 0, 800, 480, nullptr, 0, 0, BLACKNESS);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  const bool painted = GetPixel(dc, 400, 30) != RGB(0, 0, 0);
  ReleaseDC(window, dc);
  return painted;
}

void BM_PagePaintPlainCopy(benchmark::State& state) {
  if (!Ready(state)) return;
  HWND window = *Page().page;
  g_nTransitionEffect = TRANSITION_PLAIN;
  if (!Paints(window)) {
    state.SkipWithError("the page did not paint");
    return;
  }
  for (auto _ : state) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
  }
}
BENCHMARK(BM_PagePaintPlainCopy)->Unit(benchmark::kMillisecond);

// The copy alone, from the page's own back buffer.
void BM_FullScreenBlit(benchmark::State& state) {
  if (!Ready(state)) return;
  CEditionDlg& page = *Page().page;
  for (auto _ : state) {
    HDC dc = GetDC(page);
    BitBlt(dc, 0, 0, 800, 480, page.m_dcBack, 0, 0, SRCCOPY);
    ReleaseDC(page, dc);
  }
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMillisecond);

}  // namespace
