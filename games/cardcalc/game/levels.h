// The levels of the build, in the order the level box gets them, and the count-down's step
// period each one sets.
#pragma once

#include <ce/base.h>

struct Level {
  LPCWSTR name;
  UINT periodMs;
};

#ifdef CARDCALC_CHINESE
inline constexpr Level kLevels[] = {{u"简单", 10000}, {u"中等", 7000}, {u"困难", 5000}};
#else
inline constexpr Level kLevels[] = {{u"Simple", 10000}, {u"Midding", 7000}, {u"Difficult", 5000}};
#endif

// A text that names no level (cardcalc's level box is editable) plays at the pace of the
// level the game starts with, "Midding".
inline constexpr UINT kUnknownLevelPeriodMs = 7000;

// The period of the level the text names exactly.
UINT StepPeriodOf(LPCWSTR levelText);
