// The parameter file the image starts with, read through the device library's parameter store:
// every slot readable, values in their ranges, the navigator path in place.
#include <gtest/gtest.h>

#include "content/device_paths.h"
#include "device_readers.h"
#include "image_test_support.h"
#include "shared/param_store.h"

namespace image::test {
namespace {

TEST(FactoryParams, EverySlotReadsAndHoldsASensibleValue) {
  ASSERT_EQ(ReadFile(InSample("\\NandFlash\\config.txt")).size(), 790u);
  struct Range {
    int slot;
    std::uint32_t low, high;
  };
  // Timeouts as choices, volume 0..9, mute 0/1, key click level 1/2, language 0..11, skin
  // colour, transition 0..4, auto-run 0/1, calibration request.
  for (const Range& r : {Range{2, 0, 5}, Range{3, 0, 5}, Range{5, 0, 9}, Range{6, 0, 1},
                         Range{7, 1, 2}, Range{10, 0, 11}, Range{11, 0, 1}, Range{12, 0, 4},
                         Range{17, 0, 1}, Range{18, 0, 1}}) {
    const auto value = SampleParam(r.slot);
    ASSERT_TRUE(value.has_value()) << "slot " << r.slot;
    EXPECT_GE(*value, r.low) << "slot " << r.slot;
    EXPECT_LE(*value, r.high) << "slot " << r.slot;
  }
  for (int unused : {1, 4, 8, 9, 13, 14, 15}) EXPECT_TRUE(SampleParam(unused)) << unused;
  DWORD length = 0;
  EXPECT_TRUE(ReadParam(PARAM_TOUCH_CALIBRATION, nullptr, 0, &length));
}

TEST(FactoryParams, NavigatorPathNamesTheSdCardStandIn) {
  SampleImage();
  // Read as the shell and the picker do: the length first, then that many bytes.
  DWORD length = 0;
  ASSERT_TRUE(ReadParam(PARAM_NAVI_PATH, nullptr, 0, &length));
  WCHAR path[260] = {};
  ASSERT_LE(length, sizeof path);
  ASSERT_TRUE(ReadParam(PARAM_NAVI_PATH, path, length, &length));
  EXPECT_EQ(length % 2, 0u);
  EXPECT_EQ(path[length / 2 - 1], u'\0');
  EXPECT_EQ(std::u16string(path), U(kNavigatorPath));
  EXPECT_EQ(std::u16string(path).substr(0, 7), u"\\SDMMC\\");
}

TEST(FactoryParams, FirstBootStartsFromTheFactoryCopy) {
  EXPECT_EQ(ReadFile(InSample("\\NandFlash\\config.txt")),
            ReadFile(InSample("\\NandFlash\\config\\config.txt")));
}

}  // namespace
}  // namespace image::test
