// From an injected pen press to the pressed look on the framebuffer, through the real server
// and the real shell; reports the median and the maximum over a few hundred taps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "fixture/device.h"

namespace {

using Clock = std::chrono::steady_clock;

// The sample image's "Game" cell, and a point off every cell.
constexpr int kLeft = 330, kTop = 255, kRight = 470, kBottom = 365;
constexpr int kOffX = 400, kOffY = 440;
constexpr int kTaps = 300;

struct Pixel {
  int x = -1, y = -1;
  std::uint32_t pressed = 0;
};

// Presses the cell once and finds a pixel of it that the pressed look changes.
bool FindProbe(devsim::scenario::Device& device, Pixel* probe) {
  std::vector<std::uint32_t> before;
  for (int y = kTop; y < kBottom; ++y)
    for (int x = kLeft; x < kRight; ++x) before.push_back(device.Pixel(x, y));
  if (!device.Press((kLeft + kRight) / 2, (kTop + kBottom) / 2)) return false;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    std::size_t i = 0;
    for (int y = kTop; y < kBottom; ++y) {
      for (int x = kLeft; x < kRight; ++x, ++i) {
        const std::uint32_t now = device.Pixel(x, y);
        if (now != before[i]) {
          // Take a pixel well inside, once the whole cell has been copied.
          if (!device.WaitIdle()) return false;
          probe->x = (kLeft + kRight) / 2 + 30;
          probe->y = kTop + 10;
          probe->pressed = device.Pixel(probe->x, probe->y);
          return probe->pressed != before[static_cast<std::size_t>((probe->y - kTop) * (kRight - kLeft) +
                                                                    (probe->x - kLeft))];
        }
      }
    }
  }
  return false;
}

// Slides the pen off the cell and lifts it: the press is cancelled and nothing starts.
bool Cancel(devsim::scenario::Device& device) {
  return device.Move(kOffX, kOffY) && device.Release(kOffX, kOffY) && device.WaitIdle();
}

void BM_TapToPressedLook(benchmark::State& state) {
  devsim::scenario::Device device;
  std::string error;
  // On the held virtual clock, so that the pen lock after each release ends on a tick the
  // benchmark moves to, however loaded the machine.
  devsim::scenario::BootConfig config;
  config.image = devsim::scenario::BootConfig::Image::kSample;
  config.clock = devsim::scenario::BootConfig::Clock::kVirtual;
  if (!device.Boot(config, &error) || !device.HoldClock()) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto shell = device.Start("\\NANDFLASH\\homemenu.exe", "", &error);
  if (!shell || !device.WaitVisible(u"slave") || !device.WaitIdle(shell->pid)) {
    state.SkipWithError("the shell did not start");
    return;
  }
  Pixel probe;
  if (!FindProbe(device, &probe) || !Cancel(device)) {
    state.SkipWithError("the cell shows no pressed look");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    for (int tap = 0; tap < kTaps; ++tap) {
      // The pen stays locked for 10 ms after a release.
      if (!device.AdvanceClock(15)) {
        state.SkipWithError("the clock did not move past the pen lock");
        return;
      }
      const auto start = Clock::now();
      if (!device.Press((kLeft + kRight) / 2, (kTop + kBottom) / 2)) {
        state.SkipWithError("a press was refused");
        return;
      }
      while (device.Pixel(probe.x, probe.y) != probe.pressed) {
        if (Clock::now() - start > std::chrono::seconds(10)) {
          state.SkipWithError("the pressed look did not show");
          return;
        }
      }
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (!Cancel(device)) {
        state.SkipWithError("the press could not be cancelled");
        return;
      }
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["taps"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_TapToPressedLook)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
