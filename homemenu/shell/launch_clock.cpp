#include "shell/launch_clock.h"

#include "shell/shell_state.h"

DWORD TickDistance(DWORD now, DWORD then) {
  const auto difference = static_cast<std::int32_t>(now - then);
  // The absolute value of the most negative difference does not fit a signed number.
  return difference < 0 ? 0u - static_cast<DWORD>(difference) : static_cast<DWORD>(difference);
}

DWORD MsSinceLastLaunch() { return TickDistance(GetTickCount(), shellState.lastLaunchTick); }

void MarkLaunchEnd() { shellState.lastLaunchTick = GetTickCount(); }
