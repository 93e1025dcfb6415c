// A full-screen BitBlt from a memory DC to a window DC through the real server, against a
// plain copy of the framebuffer's bytes.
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

void BM_BitBltMemoryDcToWindowDc(benchmark::State& state) {
  HWND window = platform_bench::BenchWindow();
  HDC window_dc = GetDC(window);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC memory_dc = CreateCompatibleDC(window_dc);
  HBITMAP bitmap = CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!window_dc || !memory_dc || !bitmap || !bits) {
    state.SkipWithError("no window DC or memory bitmap");
    return;
  }
  auto* px = static_cast<std::uint32_t*>(bits);
  for (int i = 0; i < kWidth * kHeight; ++i) px[i] = static_cast<std::uint32_t>(i) * 2654435761u & 0xFFFFFF;
  HGDIOBJ old = SelectObject(memory_dc, bitmap);
  for (auto _ : state) {
    BOOL ok = BitBlt(window_dc, 0, 0, kWidth, kHeight, memory_dc, 0, 0, SRCCOPY);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
  SelectObject(memory_dc, old);
  DeleteObject(bitmap);
  DeleteDC(memory_dc);
  ReleaseDC(window, window_dc);
}
BENCHMARK(BM_BitBltMemoryDcToWindowDc);

}  // namespace
