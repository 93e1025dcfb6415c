// The virtual clock: device time stands still while a program runs (one not connected yet
// included) and jumps to the next deadline once every program waits, so that long waits take
// no host time and the journal's stamps are the same on every run; a test that holds it moves
// it by exact steps.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <string>

#include "probe_device.h"

namespace platform_test {
namespace {

using devsim::scenario::BootConfig;
using devsim::scenario::Device;

// The number at the end of a probe's line "what N" (or "what N at M": the first).
std::uint64_t NumberAfter(const std::vector<std::string>& lines, const std::string& what) {
  for (const std::string& line : lines) {
    if (line.rfind(what + " ", 0) == 0) return std::stoull(line.substr(what.size() + 1));
  }
  ADD_FAILURE() << "no line \"" << what << " N\"";
  return 0;
}

class VirtualClockTest : public ProbeTest {
 protected:
  // The device-clock stamp of the journal line that holds `text`.
  std::uint64_t StampOf(const std::string& text) {
    auto line = device_.WaitLog(text);
    EXPECT_TRUE(line) << "no journal line with " << text;
    return line ? std::stoull(*line) : 0;
  }
};

TEST_F(VirtualClockTest, ThirtyThousandSecondsOfSleepPassAtOnceAndEndOnTheMillisecond) {
  const auto host_start = std::chrono::steady_clock::now();
  Program sleeper = StartProbe("Sleeper --sleep 30000000");
  const auto host_ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - host_start);
  // A scaled clock would take more than eight hours; this one waits for nothing.
  EXPECT_LT(host_ms.count(), devsim::scenario::kDefaultTimeoutMs);
  std::vector<std::string> lines = ProbeLines("Sleeper");
  const std::uint64_t before = NumberAfter(lines, "sleeps at");
  EXPECT_EQ(NumberAfter(lines, "slept until"), before + 30000000);
  EXPECT_EQ(StampOf("probe.exe: Sleep 30000000"), before);
  EXPECT_EQ(StampOf("Sleeper: slept until"), before + 30000000);
  EXPECT_EQ(device_.Now(), before + 30000000);
  (void)sleeper;
}

TEST_F(VirtualClockTest, TimersTickOnTheirExactDeviceTimes) {
  StartProbe("Ticker --ticks 4,250");
  ASSERT_TRUE(WaitProbeLine("Ticker", "ticks done"));
  std::vector<std::string> lines = ProbeLines("Ticker");
  std::vector<std::string> ticks;
  for (const std::string& l : lines)
    if (l.rfind("tick ", 0) == 0) ticks.push_back(l);
  const std::uint64_t start = StampOf("window 0x10001 (Ticker");
  ASSERT_EQ(ticks.size(), 4u);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_EQ(ticks[i], "tick " + std::to_string(i + 1) + " at " + std::to_string(start + 250 * (i + 1)));
  }
}

TEST_F(VirtualClockTest, AProgramNotConnectedYetHoldsTheClockToo) {
  // The slow one runs on the host for a second before it first calls the platform: the quick
  // one's sleep must not end meanwhile.
  std::string error;
  ASSERT_TRUE(device_.Start("\\Windows\\probe.exe", "Slow --spin 1000 --clock", &error)) << error;
  ASSERT_TRUE(device_.Start("\\Windows\\probe.exe", "Quick --sleep 100", &error)) << error;
  ASSERT_TRUE(WaitProbeLine("Quick", "slept until"));
  ASSERT_TRUE(WaitProbeLine("Slow", "clock"));
  const std::uint64_t slept_at = NumberAfter(ProbeLines("Quick"), "sleeps at");
  EXPECT_EQ(NumberAfter(ProbeLines("Slow"), "clock"), slept_at);
  EXPECT_EQ(NumberAfter(ProbeLines("Quick"), "slept until"), slept_at + 100);
}

TEST_F(VirtualClockTest, AHeldClockMovesOnlyByItsAdvances) {
  ASSERT_TRUE(device_.HoldClock());
  StartProbe("Ticker --ticks 3,1000");
  const std::uint64_t start = device_.Now();
  ASSERT_TRUE(device_.AdvanceClock(999));
  EXPECT_EQ(device_.Now(), start + 999);
  EXPECT_TRUE(ProbeLines("Ticker").empty() || ProbeLines("Ticker").back().rfind("tick", 0) != 0);
  ASSERT_TRUE(device_.AdvanceClock(1));
  std::vector<std::string> lines = ProbeLines("Ticker");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "tick 1 at " + std::to_string(start + 1000));
  // Each deadline on the way is met at its time.
  ASSERT_TRUE(device_.AdvanceClock(2500));
  EXPECT_EQ(device_.Now(), start + 3500);
  lines = ProbeLines("Ticker");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"tick 2 at " + std::to_string(start + 2000),
                                      "tick 3 at " + std::to_string(start + 3000), "ticks done"}));
  // Let go, the clock moves by itself again.
  ASSERT_TRUE(device_.HoldClock(false));
  Program sleeper = StartProbe("Sleeper --sleep 5000");
  EXPECT_EQ(NumberAfter(ProbeLines("Sleeper"), "slept until"), NumberAfter(ProbeLines("Sleeper"), "sleeps at") + 5000);
  (void)sleeper;
}

// One scenario on a device of its own: a probe that sleeps, ticks, is tapped and ended by a
// key; its journal with the pids (the host's, different on every run) made alike.
std::vector<std::string> RunTwinScenario() {
  Device device;
  std::string error;
  BootConfig config;
  config.clock = BootConfig::Clock::kVirtual;
  EXPECT_TRUE(device.Boot(config, &error)) << error;
  EXPECT_TRUE(device.Install(Device::Binary("platform_probe"), "\\Windows\\probe.exe", &error)) << error;
  auto twin = device.Start("\\Windows\\probe.exe", "Twin --color 00FF00 --sleep 250 --ticks 3,40 --on-tap recolor", &error);
  EXPECT_TRUE(twin) << error;
  if (!twin) return {};
  EXPECT_TRUE(device.WaitLog("Twin: ticks done"));
  EXPECT_TRUE(device.Tap(400, 200));
  EXPECT_TRUE(device.Key(0x1B));
  EXPECT_EQ(device.WaitExit(*twin), std::optional<std::uint32_t>(3));
  std::vector<std::string> lines;
  std::ifstream in(device.root() + "/.devsim/journal.log");
  for (std::string line; std::getline(in, line);) {
    for (std::size_t at = line.find("pid "); at != std::string::npos; at = line.find("pid ", at + 1)) {
      std::size_t end = at + 4;
      while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
      if (end > at + 4) line.replace(at + 4, end - at - 4, "N");
    }
    lines.push_back(line);
  }
  return lines;
}

TEST(VirtualClockRuns, TwoRunsOfOneScenarioWriteTheSameJournal) {
  std::vector<std::string> first = RunTwinScenario();
  std::vector<std::string> second = RunTwinScenario();
  ASSERT_GT(first.size(), 20u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace platform_test
