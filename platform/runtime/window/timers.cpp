/*
 * Keeps the program's timers in one list, each known by its window and id together and holding the
 * device time at which it is next due. Nothing fires by itself: a caller asks DueTimer, which
 * makes a WM_TIMER from the timer that has been due longest and carries its procedure in lParam,
 * and NextTimerDue gives the time up to which a wait may last.
 */
#include "window/timers.h"

#include <algorithm>
#include <vector>

#include "base/device_clock.h"

namespace ce::win {
namespace {

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  TIMERPROC proc;
  std::uint64_t due;
};

std::vector<Timer>& timers() {
  // Never destroyed: a program's global objects may still use windows while exiting.
  static auto& t = *new std::vector<Timer>;
  return t;
}

// Ids of timers without a window, as SetTimer hands them out.
UINT_PTR g_next_thread_timer = 1;

}  // namespace

UINT_PTR AddTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
  // With a period of 0 a timer would be due again at once, each time it is taken.
  if (elapse_ms == 0) elapse_ms = 1;
  if (!hwnd) {
    id = g_next_thread_timer++;
    // After a wrap the count skips 0, which SetTimer returns for failure.
    if (g_next_thread_timer == 0) g_next_thread_timer = 1;
  }
  std::uint64_t due = ce::clock::NowMs() + elapse_ms;
  // Setting a timer that exists replaces its period and procedure and starts it afresh, so a pair
  // of window and id is listed once.
  for (Timer& t : timers()) {
    if (t.hwnd == hwnd && t.id == id) {
      t = Timer{hwnd, id, elapse_ms, proc, due};
      return id;
    }
  }
  timers().push_back(Timer{hwnd, id, elapse_ms, proc, due});
  return id;
}

bool RemoveTimer(HWND hwnd, UINT_PTR id) {
  auto& list = timers();
  auto it = std::find_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void RemoveTimersOf(HWND hwnd) {
  auto& list = timers();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd; }), list.end());
}

std::optional<MSG> DueTimer(HWND filter, bool remove) {
  std::uint64_t now = ce::clock::NowMs();
  Timer* first = nullptr;
  for (Timer& t : timers()) {
    if (t.due > now || (filter && t.hwnd != filter)) continue;
    // On equal times the timer earlier in the list wins.
    if (!first || t.due < first->due) first = &t;
  }
  if (!first) return std::nullopt;
  MSG m{};
  m.hwnd = first->hwnd;
  m.message = WM_TIMER;
  m.wParam = first->id;
  m.lParam = reinterpret_cast<LPARAM>(first->proc);
  m.time = static_cast<DWORD>(now);
  // The next period starts now: a late timer does not fire twice to catch up.
  if (remove) first->due = now + first->elapse;
  return m;
}

std::optional<std::uint64_t> NextTimerDue(HWND filter) {
  std::optional<std::uint64_t> due;
  for (const Timer& t : timers()) {
    if (filter && t.hwnd != filter) continue;
    if (!due || t.due < *due) due = t.due;
  }
  return due;
}

bool TimerProcKnown(TIMERPROC proc) {
  return std::any_of(timers().begin(), timers().end(), [&](const Timer& t) { return t.proc == proc; });
}

}  // namespace ce::win
