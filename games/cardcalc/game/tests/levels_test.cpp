// The count-down's step period by the level box's text, in the build under test.
#include "game/levels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelsTest, EachNameSetsItsPeriodAndAnyOtherTextTheStartingLevels) {
  const struct {
    const char16_t* text;
    UINT periodMs;
  } cases[] = {
#ifdef CARDCALC_CHINESE
      {u"简单", 10000}, {u"中等", 7000}, {u"困难", 5000}, {u"Difficult", 7000},
#else
      {u"Simple", 10000}, {u"Midding", 7000}, {u"Difficult", 5000}, {u"困难", 7000},
      // The editable box takes any text; only the exact name counts.
      {u"difficult", 7000}, {u"Difficult ", 7000}, {u"Diff", 7000},
#endif
      {u"", 7000},
  };
  for (const auto& c : cases) {
    const std::u16string text(c.text);
    EXPECT_EQ(StepPeriodOf(c.text), c.periodMs) << std::string(text.begin(), text.end());
  }
}

}  // namespace
