// `devsim input tap` as a script sends it: a tap on a program that repaints its window on each
// one, answered once that program has handled it and the device has settled, on either clock;
// against a ping, the server's round trip with nothing behind it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "client/input_requests.h"
#include "fixture/device.h"
#include "protocol/core.h"

namespace {

using devsim::scenario::BootConfig;
using devsim::scenario::Device;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "benchmark device: %s\n", what.c_str());
  std::exit(1);
}

// A device of the clock with the recolouring probe in front, booted once.
Device& TapDevice(BootConfig::Clock clock) {
  static std::map<BootConfig::Clock, std::unique_ptr<Device>> devices;
  auto& device = devices[clock];
  if (device) return *device;
  Device::BinDirBesideSelf();
  device = std::make_unique<Device>();
  std::string error;
  BootConfig config;
  config.clock = clock;
  if (!device->Boot(config, &error)) Fail(error);
  if (!device->Install(Device::Binary("platform_probe"), "\\Windows\\probe.exe", &error)) Fail(error);
  auto probe = device->Start("\\Windows\\probe.exe", "Flip --color 0000FF --on-tap recolor", &error);
  if (!probe) Fail(error);
  if (!device->WaitVisible(u"Flip") || !device->WaitIdle()) Fail("the probe did not settle");
  return *device;
}

void BM_TapRoundTripToIdle(benchmark::State& state) {
  const auto clock = static_cast<BootConfig::Clock>(state.range(0));
  Device& device = TapDevice(clock);
  std::string error;
  for (auto _ : state) {
    auto tap = devsim::client::SendInput(device.client(), devsim::kind::InputAction::kTap, 400, 240, 0, 10000, &error);
    if (!tap || tap->outcome != devsim::kind::InputOutcome::kHandled) {
      state.SkipWithError("a tap was not handled");
      return;
    }
  }
  state.SetLabel(clock == BootConfig::Clock::kVirtual ? "virtual clock" : "scaled clock");
}
BENCHMARK(BM_TapRoundTripToIdle)->Arg(static_cast<int>(BootConfig::Clock::kScaled))
    ->Arg(static_cast<int>(BootConfig::Clock::kVirtual))->Unit(benchmark::kMicrosecond);

void BM_PingRoundTrip(benchmark::State& state) {
  Device& device = TapDevice(BootConfig::Clock::kScaled);
  for (auto _ : state) {
    if (!device.client().Call(devsim::protocol::Ping{})) {
      state.SkipWithError("no answer");
      return;
    }
  }
}
BENCHMARK(BM_PingRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
