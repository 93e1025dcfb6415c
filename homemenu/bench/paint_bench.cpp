// The cost of painting the main page against one plain full-screen copy, and of one cell,
// on a real device server: this process plays the shell with the shell's own window procedure.
#include <benchmark/benchmark.h>

#include <ce/ce.h>
#include <shared/picture.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "allocation_count.h"
#include "fixture/device.h"
#include "shell/message_table.h"
#include "shell/page_drawing.h"
#include "shell/page_pictures.h"
#include "shell/shell_state.h"
#include "shell/skin_layout.h"

namespace {

struct ShellOnDevice {
  devsim::scenario::Device device;
  HWND window = nullptr;
  bool ready = false;
};

void BringUp(ShellOnDevice& s) {
  std::string error;
  if (!s.device.Boot({devsim::scenario::BootConfig::Image::kSample, 1}, &error)) {
    std::fprintf(stderr, "paint_bench: %s\n", error.c_str());
    return;
  }
  setenv("DEVSIM_ROOT", s.device.root().c_str(), 1);
  LoadSkinLayout();
  LoadPagePictures();
  InitShellState();
  WNDCLASSW wc{};
  wc.lpfnWndProc = ShellWndProc;
  wc.lpszClassName = u"slave";
  if (!RegisterClassW(&wc)) return;
  s.window = CreateWindowExW(0, u"slave", u"HelloCE", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  s.ready = s.window != nullptr && shellState.pictures.mainPicture != nullptr;
}

// One device for the whole run; the shell's code draws into a window of this process.
ShellOnDevice& Shell() {
  // Destroyed at exit, which shuts the device down.
  static ShellOnDevice shell;
  static const bool brought_up = (BringUp(shell), true);
  (void)brought_up;
  return shell;
}

bool Ready(benchmark::State& state) {
  if (Shell().ready) return true;
  state.SkipWithError("no device to draw on");
  return false;
}

void BM_OnPaintMainPage(benchmark::State& state) {
  if (!Ready(state)) return;
  HWND window = Shell().window;
  shellState.currentPage = 0;
  for (auto _ : state) {
    InvalidateRect(window, nullptr, FALSE);
    OnPaint(window, 0x000F, 0, 0);
  }
}
BENCHMARK(BM_OnPaintMainPage)->Unit(benchmark::kMillisecond);

std::uint64_t PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::uint64_t>(usage.ru_minflt + usage.ru_majflt);
}

// The same paint once everything it draws with exists: what each paint still allocates and
// how many pages it faults in.
void BM_OnPaintSteadyState(benchmark::State& state) {
  if (!Ready(state)) return;
  HWND window = Shell().window;
  shellState.currentPage = 0;
  for (int warm = 0; warm < 3; ++warm) {
    InvalidateRect(window, nullptr, FALSE);
    OnPaint(window, 0x000F, 0, 0);
  }
  std::uint64_t calls = 0, bytes = 0, faults = 0;
  for (auto _ : state) {
    InvalidateRect(window, nullptr, FALSE);
    const std::uint64_t faults_before = PageFaults();
    paint_bench::StartCounting();
    OnPaint(window, 0x000F, 0, 0);
    const paint_bench::Allocations made = paint_bench::StopCounting();
    faults += PageFaults() - faults_before;
    calls += made.calls;
    bytes += made.bytes;
  }
  const double paints = static_cast<double>(state.iterations());
  if (paint_bench::AllocationsCounted()) {
    state.counters["allocs_per_paint"] = static_cast<double>(calls) / paints;
    state.counters["alloc_bytes_per_paint"] = static_cast<double>(bytes) / paints;
  }
  state.counters["faults_per_paint"] = static_cast<double>(faults) / paints;
}
BENCHMARK(BM_OnPaintSteadyState)->Unit(benchmark::kMillisecond);

void BM_FullScreenBlit(benchmark::State& state) {
  if (!Ready(state)) return;
  HWND window = Shell().window;
  HDC screen = GetDC(window);
  HDC source = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(source, shellState.pictures.mainPicture);
  for (auto _ : state) {
    HDC dc = GetDC(window);
    BitBlt(dc, 0, 0, 800, 480, source, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
  }
  SelectObject(source, previous);
  DeleteDC(source);
  ReleaseDC(window, screen);
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMillisecond);

void BM_DrawCell(benchmark::State& state) {
  if (!Ready(state)) return;
  HWND window = Shell().window;
  shellState.currentPage = 0;
  CellTable[0].look = LOOK_PRESSED;
  for (auto _ : state) DrawCell(window, 0, 0);
}
BENCHMARK(BM_DrawCell)->Unit(benchmark::kMillisecond);

}  // namespace
