// Full-screen BitBlts from a memory DC to a window DC through the real server, against a plain
// copy of the framebuffer's bytes: a 32-bit picture, a 24-bit bottom-up skin as the programs
// decode them, and one cell of that skin.
#include <benchmark/benchmark.h>
#include <ce/gdi.h>
#include <ce/window.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_device.h"
#include "protocol/screen_layout.h"

namespace {

constexpr int kWidth = devsim::screen::kWidth;
constexpr int kHeight = devsim::screen::kHeight;
// The sample image's "Game" cell: about 4% of the screen.
constexpr RECT kCell{330, 255, 470, 365};

void BM_FramebufferMemcpy(benchmark::State& state) {
  std::vector<std::uint32_t> from(kWidth * kHeight, 0x00336699), to(kWidth * kHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_FramebufferMemcpy);

// A screen-sized DIB section of `bpp` bits with a busy pattern, selected into a memory DC.
struct Picture {
  Picture(HDC window_dc, int bpp, bool top_down) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = top_down ? -kHeight : kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bpp);
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc = CreateCompatibleDC(window_dc);
    bitmap = CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !bitmap || !bits) return;
    auto* bytes = static_cast<std::uint8_t*>(bits);
    const std::size_t size = static_cast<std::size_t>(kWidth) * kHeight * (bpp / 8);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    if (bpp == 32) {
      for (std::size_t i = 3; i < size; i += 4) bytes[i] = 0;
    }
    previous = SelectObject(dc, bitmap);
    ok = true;
  }
  ~Picture() {
    if (previous) SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  bool ok = false;
};

void Blit(benchmark::State& state, int bpp, bool top_down, const RECT& rect) {
  HWND window = platform_bench::BenchWindow();
  HDC window_dc = GetDC(window);
  {
    Picture picture(window_dc, bpp, top_down);
    if (!window_dc || !picture.ok) {
      state.SkipWithError("no window DC or memory bitmap");
    } else {
      const int w = rect.right - rect.left, h = rect.bottom - rect.top;
      for (auto _ : state) {
        BOOL ok = BitBlt(window_dc, rect.left, rect.top, w, h, picture.dc, rect.left, rect.top, SRCCOPY);
        benchmark::DoNotOptimize(ok);
      }
      state.SetBytesProcessed(state.iterations() * w * h * 4);
    }
  }
  ReleaseDC(window, window_dc);
}

constexpr RECT kScreen{0, 0, kWidth, kHeight};

void BM_BitBltMemoryDcToWindowDc(benchmark::State& state) { Blit(state, 32, true, kScreen); }
BENCHMARK(BM_BitBltMemoryDcToWindowDc);

// The skin as JpegToBitmap makes it: 24 bits, rows bottom-up.
void BM_SkinBlitToWindow(benchmark::State& state) { Blit(state, 24, false, kScreen); }
BENCHMARK(BM_SkinBlitToWindow);

void BM_SkinCellBlitToWindow(benchmark::State& state) { Blit(state, 24, false, kCell); }
BENCHMARK(BM_SkinCellBlitToWindow);

}  // namespace
