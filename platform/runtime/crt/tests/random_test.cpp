// The platform's generator, which the games' deals rely on: a seed gives the device's sequence.
#include <gtest/gtest.h>

#include <ce/ce.h>

#include <vector>

namespace {

std::vector<int> Draw(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(rand());
  return values;
}

// Each test runs in a process of its own, so nothing has drawn before this one.
TEST(RandomTest, WithoutASeedTheSequenceIsThatOfSeedOne) {
  const std::vector<int> unseeded = Draw(5);
  srand(1);
  EXPECT_EQ(unseeded, Draw(5));
}

TEST(RandomTest, ASeedGivesThePlatformsSequence) {
  EXPECT_EQ(RAND_MAX, 0x7FFF);
  srand(1);
  EXPECT_EQ(Draw(10), (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
  // A tick count far into the 32 bits: the state wraps at 2^32.
  srand(3000000000u);
  EXPECT_EQ(Draw(4), (std::vector<int>{23213, 5546, 14116, 23762}));
  srand(0);
  EXPECT_EQ(Draw(3), (std::vector<int>{38, 7719, 21238}));
}

}  // namespace
