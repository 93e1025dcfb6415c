#include "shell/launching.h"

#include <gtest/gtest.h>

namespace {

TEST(TickDistanceTest, IsTheAbsoluteSignedDifference) {
  struct Case {
    DWORD now, then, expected;
  } cases[] = {
      {1500, 0, 1500},
      {100, 1100, 1000},           // a tick count taken later than now
      {5, 0xFFFFFFF0u, 21},        // across the wrap of the counter
      {0x80000000u, 0, 0x80000000u},
      {0, 0x80000001u, 0x7FFFFFFFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TickDistance(c.now, c.then), c.expected) << c.now << " " << c.then;
  }
}

}  // namespace
