/*
 * Finds a level's period by a case-sensitive comparison with each name in turn.
 */
#include "game/levels.h"

#include <ce/wstr.h>

UINT StepPeriodOf(LPCWSTR levelText) {
  for (const Level& level : kLevels) {
    if (lstrcmpW(levelText, level.name) == 0) return level.periodMs;
  }
  return kUnknownLevelPeriodMs;
}
