#include "base/device_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The waits a request may name run from a millisecond to "never" (all bits set): each must give
// a host time, the longest ones the longest the host can keep, never a wrapped one.
TEST(DeviceClock, HostNanosOfEveryWaitIsAHostTime) {
  const double scale = ce::clock::Scale();
  EXPECT_EQ(ce::clock::HostNanos(0), 0);
  EXPECT_NEAR(static_cast<double>(ce::clock::HostNanos(1500)), 1.5e9 / scale, 1.0);
  constexpr auto kLongest = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(ce::clock::HostNanos(std::numeric_limits<std::uint64_t>::max()), kLongest);
  EXPECT_EQ(ce::clock::HostNanos(std::uint64_t{1} << 60), kLongest);
  EXPECT_GT(ce::clock::HostNanos(0xFFFFFFFFu), 0);
}

}  // namespace
