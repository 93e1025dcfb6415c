// Input returns once handled: a tap followed at once by a look at the screen shows the answer
// every time, on either clock, and a handler that sleeps answers at once as blocked, with what
// is left of the tap queued for it.
#include <gtest/gtest.h>

#include "probe_device.h"

namespace platform_test {
namespace {

using devsim::kind::InputOutcome;
using devsim::scenario::BootConfig;

constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kYellow = 0xFFFF00;  // blue inverted

class TapThenScreenTest : public ProbeTest, public ::testing::WithParamInterface<BootConfig::Clock> {
 protected:
  BootConfig Config() const override {
    BootConfig config;
    config.clock = GetParam();
    return config;
  }
};

TEST_P(TapThenScreenTest, ShowsTheHandledTapEveryTime) {
  // Each tap repaints the window in the other colour, after its handler has returned.
  StartProbe("Flip --color 0000FF --on-tap recolor");
  ASSERT_EQ(device_.Pixel(400, 240), kBlue);
  int wrong = 0;
  for (int i = 1; i <= 300; ++i) {
    auto tap = device_.Tap(400, 240);
    ASSERT_TRUE(tap);
    ASSERT_EQ(tap->outcome, InputOutcome::kHandled);
    if (device_.Pixel(400, 240) != (i % 2 ? kYellow : kBlue)) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "of 300 taps";
}

INSTANTIATE_TEST_SUITE_P(Clocks, TapThenScreenTest,
                         ::testing::Values(BootConfig::Clock::kScaled, BootConfig::Clock::kVirtual),
                         [](const auto& info) { return info.param == BootConfig::Clock::kScaled ? "Scaled" : "Virtual"; });

// On the scaled clock, so that the sleep does not end as soon as the device settles.
class BlockedInputTest : public ProbeTest {
 protected:
  BootConfig Config() const override { return {}; }
};

TEST_F(BlockedInputTest, AHandlerThatSleepsAnswersAsBlockedAndQueuesTheRest) {
  // Ten minutes on the scaled clock: only an answer that does not wait for the sleep comes in time.
  Program napper = StartProbe("Napper --on-tap sleep=600000");
  std::uint64_t from = device_.JournalSize();
  auto tap = device_.Tap(300, 200);
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->outcome, InputOutcome::kBlocked);
  EXPECT_EQ(tap->blocked_in, "Sleep");
  EXPECT_EQ(tap->pid, napper.pid);
  // Given to a program that already sleeps, a key waits in its queue beside the rest.
  auto key = device_.Key(0x0D);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->outcome, InputOutcome::kBlocked);
  EXPECT_EQ(ProbeLines("Napper", from), (std::vector<std::string>{"pen down 300,200", "pen up 300,200"}));
  // Asleep, it has something left to do by itself.
  EXPECT_FALSE(device_.WaitIdle(napper.pid, 200));
}

}  // namespace
}  // namespace platform_test
