// The idle limits of the picker page: a choice stored in PARAM_DIM_TIMEOUT and one in
// PARAM_SUSPEND_TIMEOUT, each turned into seconds by its own column of one table.
#pragma once

#include <ce/base.h>

// The page's idle timer.
constexpr UINT_PTR IDLE_TIMER_ID = 100;
constexpr UINT IDLE_TICK_MS = 1000;

// A limit that is never acted upon: reaching it ends the idle period silently.
constexpr int IDLE_NEVER = 30000;

struct IdleChoice {
  int dimSeconds;
  int suspendSeconds;
};

// Choices 0 to 4; any other is IDLE_NEVER for both.
inline constexpr IdleChoice IdleChoices[] = {
    {350, 350}, {700, 700}, {1050, 1050}, {IDLE_NEVER, 2100}, {IDLE_NEVER, 4200},
};

// The choice stored in the slot, 0 when it cannot be read.
DWORD ReadIdleChoice(DWORD slot);
int DimTimeoutOf(DWORD choice);
int SuspendTimeoutOf(DWORD choice);
