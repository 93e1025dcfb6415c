// The idle limits of each stored choice, and a slot that cannot be read.
#include <ce_testing/temp_device_root.h>
#include <gtest/gtest.h>
#include <shared/param_store.h>

#include <filesystem>

#include "idle/idle_timeouts.h"

namespace {

TEST(IdleChoicesTest, EachChoiceGivesItsDimAndSuspendLimits) {
  struct Case {
    DWORD choice;
    int dim, suspend;
  } cases[] = {
      {0, 350, 350},       {1, 700, 700},         {2, 1050, 1050},         {3, 30000, 2100},
      {4, 30000, 4200},    {5, 30000, 30000},     {0xFFFFFFFF, 30000, 30000}, {0x80000000, 30000, 30000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DimTimeoutOf(c.choice), c.dim) << c.choice;
    EXPECT_EQ(SuspendTimeoutOf(c.choice), c.suspend) << c.choice;
  }
}

TEST(IdleChoicesTest, StoredChoicesAreReadAndAnUnreadableSlotIsChoiceZero) {
  ce::testing::TempDeviceRoot root;
  EXPECT_EQ(ReadIdleChoice(PARAM_DIM_TIMEOUT), 0u) << "no parameter file";
  std::filesystem::create_directories(root.Host("NandFlash"));
  const DWORD dim = 3, suspend = 7;
  ASSERT_TRUE(WriteParam(PARAM_DIM_TIMEOUT, &dim, sizeof dim));
  ASSERT_TRUE(WriteParam(PARAM_SUSPEND_TIMEOUT, &suspend, sizeof suspend));
  EXPECT_EQ(ReadIdleChoice(PARAM_DIM_TIMEOUT), 3u);
  EXPECT_EQ(ReadIdleChoice(PARAM_SUSPEND_TIMEOUT), 7u);
  // A slot claiming fewer bytes than a choice has cannot be read.
  const BYTE one = 4;
  ASSERT_TRUE(WriteParam(PARAM_DIM_TIMEOUT, &one, 1));
  EXPECT_EQ(ReadIdleChoice(PARAM_DIM_TIMEOUT), 0u);
}

}  // namespace
