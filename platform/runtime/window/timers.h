// Timers on the device clock, with or without a timer procedure.
#pragma once

#include <ce/window.h>

#include <cstdint>
#include <optional>

namespace ce::win {

UINT_PTR AddTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc);
bool RemoveTimer(HWND hwnd, UINT_PTR id);
void RemoveTimersOf(HWND hwnd);
// The WM_TIMER of the timer due first whose window matches `filter` (any when null); taking
// it out starts the timer's next period.
std::optional<MSG> DueTimer(HWND filter, bool remove);
// Device time of the next timer due whose window matches `filter` (any when null), if any.
std::optional<std::uint64_t> NextTimerDue(HWND filter);
// Whether a timer procedure is still set for some timer (DispatchMessage calls only those).
bool TimerProcKnown(TIMERPROC proc);

}  // namespace ce::win
