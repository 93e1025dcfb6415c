// The round trip of a message posted to a window of another program and answered by a post
// back, through the server both ways.
#include <benchmark/benchmark.h>
#include <ce/window.h>

#include "bench_device.h"

namespace {

// The probe's ping and pong (tests/platform/probe/probe_messages.h).
constexpr UINT kPing = WM_USER + 12;
constexpr UINT kPong = WM_USER + 13;

void BM_PostToAnotherProgramAndAnswer(benchmark::State& state) {
  HWND own = platform_bench::BenchWindow();
  platform_bench::StartProbe("Echo --rect 0,0,10,10");
  HWND echo = FindWindowW(u"Echo", nullptr);
  if (!echo) {
    state.SkipWithError("no Echo window");
    return;
  }
  WPARAM n = 0;
  for (auto _ : state) {
    PostMessageW(echo, kPing, ++n, reinterpret_cast<LPARAM>(own));
    MSG msg;
    // Whatever else comes (a paint) is handled on the way to the answer.
    while (GetMessageW(&msg, nullptr, 0, 0)) {
      if (msg.message == kPong && msg.wParam == n + 1) break;
      DispatchMessageW(&msg);
    }
  }
}
BENCHMARK(BM_PostToAnotherProgramAndAnswer);

}  // namespace
