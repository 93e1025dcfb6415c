// Timers: WM_TIMER comes only when nothing else waits (posts first, then the paint), a timer
// procedure runs through DispatchMessage, and a killed timer stays quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "probe_device.h"

namespace platform_test {
namespace {

class TimersTest : public ProbeTest {};

TEST_F(TimersTest, TimerComesLastAndAKilledTimerStaysQuiet) {
  std::uint64_t from = device_.JournalSize();
  StartProbe("Timed --timers");
  ASSERT_TRUE(WaitProbeLine("Timed", "ticks after kill", from));
  std::vector<std::string> lines = ProbeLines("Timed", from);
  // From the sequence's first post on; a paint is a paint whatever its number.
  auto first = std::find(lines.begin(), lines.end(), "step 1");
  ASSERT_NE(first, lines.end());
  std::vector<std::string> seen(first, lines.end());
  for (std::string& l : seen)
    if (l.rfind("paint ", 0) == 0) l = "paint";
  EXPECT_EQ(seen, (std::vector<std::string>{"step 1", "step 2", "step 3", "paint", "timer 1", "timer proc 1",
                                            "timer proc 2", "timer proc 3", "ticks after kill 0"}));
}

// A device whose clock runs 50 times faster than the host's.
class ScaledClockTest : public ProbeTest {
 protected:
  devsim::scenario::BootConfig Config() const override {
    devsim::scenario::BootConfig config;
    config.time_scale = 50;
    return config;
  }
};

TEST_F(ScaledClockTest, ProgramsAndTheServerShareTheScaledClock) {
  std::uint64_t from = device_.JournalSize();
  StartProbe("Clocked --clock");
  auto line = device_.WaitLog("Clocked: clock ", from);
  ASSERT_TRUE(line);
  // "<server's device ms> probe.exe: Clocked: clock <program's device ms>"
  unsigned long long stamp = std::stoull(*line);
  unsigned long long tick = std::stoull(line->substr(line->rfind(' ') + 1));
  // GetTickCount is 32 bits wide; the journal's stamp is not.
  long long apart = static_cast<long long>(stamp % (1ull << 32)) - static_cast<long long>(tick);
  // Another scale would put them the host's whole uptime times 49 apart; a few seconds
  // of host delay at most stay far below that.
  EXPECT_LT(std::llabs(apart), 250000) << *line;
}

}  // namespace
}  // namespace platform_test
