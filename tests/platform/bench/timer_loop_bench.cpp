// A loop of 1,000 timer ticks in a program of a device with the virtual clock, each tick a
// round trip through the server (the program says it is idle with its timer due, the clock
// jumps to it, the server wakes the program), against the same loop's host work alone: the
// same 1,000 WM_TIMER messages, posted by the program to itself, through the same message loop.
#include <benchmark/benchmark.h>
#include <ce/window.h>

#include "bench_device.h"

namespace {

constexpr UINT_PTR kTimer = 7;
constexpr int kTicks = 1000;

// The message loop until `ticks` WM_TIMER of kTimer came; what else comes is dispatched.
void RunTicks(int ticks, bool post_them) {
  HWND own = platform_bench::BenchWindow();
  int seen = 0;
  if (post_them) PostMessageW(own, WM_TIMER, kTimer, 0);
  MSG msg;
  while (seen < ticks && GetMessageW(&msg, nullptr, 0, 0)) {
    if (msg.message == WM_TIMER && msg.wParam == kTimer) {
      ++seen;
      if (post_them && seen < ticks) PostMessageW(own, WM_TIMER, kTimer, 0);
      continue;
    }
    DispatchMessageW(&msg);
  }
}

void BM_ThousandTimerTicksOnTheVirtualClock(benchmark::State& state) {
  HWND own = platform_bench::BenchWindow();
  for (auto _ : state) {
    SetTimer(own, kTimer, 10, nullptr);
    RunTicks(kTicks, false);
    KillTimer(own, kTimer);
  }
  state.counters["device_ms"] = kTicks * 10;
}
BENCHMARK(BM_ThousandTimerTicksOnTheVirtualClock)->Unit(benchmark::kMillisecond);

void BM_ThousandTimerTicksHostWorkAlone(benchmark::State& state) {
  platform_bench::PumpPending();
  for (auto _ : state) RunTicks(kTicks, true);
}
BENCHMARK(BM_ThousandTimerTicksHostWorkAlone)->Unit(benchmark::kMillisecond);

}  // namespace
