// Posting, sending, getting and dispatching messages.
#include <ce/window.h>

#include <cstdio>
#include <string>
#include <type_traits>

#include "base/device_clock.h"
#include "link/verbose_journal.h"
#include "window/message_marshal.h"
#include "window/message_queue.h"
#include "window/server_link.h"
#include "window/timers.h"
#include "window/window_record.h"

using namespace ce::win;

namespace {

// A message for a window of another program, as the server relays it.
template <class M>
M Relayed(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The last argument to Outgoing is true only when M is WindowSend, so one helper packs both
  // posts and sends.
  return M{Outgoing(hwnd, message, wparam, lparam, std::is_same_v<M, devsim::protocol::WindowSend>)};
}

// The character a key gives, or 0.
WCHAR CharOfKey(WPARAM vk) {
  // Key codes of letters equal their upper-case characters, so 'B' (0x42) becomes 'b' (0x62);
  // digits pass through unchanged.
  if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>(vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return static_cast<WCHAR>(vk);
  switch (vk) {
    case VK_RETURN: return u'\r';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
    case VK_TAB: return u'\t';
    case VK_SPACE: return u' ';
    default: return 0;
  }
}

// "0x10002", as the journal names windows.
std::string WindowName(HWND hwnd) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", IdOf(hwnd));
  return text;
}

}  // namespace

// A null window means the program's own queue. Messages for its own windows are queued here too,
// stamped with the time cut to 32 bits and the last pen position; the rest go through the server.
BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!hwnd || Find(hwnd)) {
    Queued q;
    q.msg = MSG{hwnd, message, wparam, lparam, static_cast<DWORD>(ce::clock::NowMs()), Queue().last_pen};
    Queue().posted.push_back(q);
    return TRUE;
  }
  if (!Link()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return Request(Relayed<devsim::protocol::WindowPost>(hwnd, message, wparam, lparam)) ? TRUE : FALSE;
}

// A send to a window of this program skips the queue: its procedure runs now, on the caller's
// stack, before any message already posted.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (Find(hwnd)) return CallProc(hwnd, message, wparam, lparam);
  if (!hwnd || !Link()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // While the other program works on it, sends made to this one are answered.
  devsim::protocol::WindowSend::Reply reply;
  if (!Request(Relayed<devsim::protocol::WindowSend>(hwnd, message, wparam, lparam), &reply,
               ce::link::WaitMode::kDispatchSends))
    return 0;
  // Only reached once the request has succeeded; a failed one returns 0, which a procedure may
  // also return.
  return TakeAnswer(message, wparam, lparam, reply);
}

// Nothing is added to the posted queue; only the flag and the code are set, and a second call
// replaces the code.
void PostQuitMessage(int exit_code) {
  Queue().quit = true;
  Queue().quit_code = exit_code;
}

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  if (!msg) return -1;
  // The result can be dropped because a waiting call does not come back empty-handed.
  NextMessage(msg, hwnd, first, last, true, true);
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  if (!msg) return FALSE;
  // Of the flags only PM_REMOVE is looked at. WM_QUIT counts as a found message and gives TRUE
  // here, unlike in GetMessageW.
  return NextMessage(msg, hwnd, first, last, (remove & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  WCHAR ch = CharOfKey(msg->wParam);
  if (!ch) return FALSE;
  // The character comes right after its key.
  Queued q;
  q.msg = MSG{msg->hwnd, WM_CHAR, ch, msg->lParam, msg->time, msg->pt};
  // At the back it would come after messages already posted, and typed text could mix with them.
  Queue().posted.push_front(q);
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  // This comes before the test for a null window because a timer with a procedure need not have a
  // window. With lParam 0 the timer goes to the window procedure instead.
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // WM_TIMER can be posted with any lParam, so the address is called only if the timers know it.
    if (TimerProcKnown(proc)) proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(ce::clock::NowMs()));
    return 0;
  }
  if (!msg->hwnd) return 0;
  return CallProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
  if (hwnd && !Find(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The id returned and written to the journal is the one AddTimer gives, not the one asked for.
  UINT_PTR set = AddTimer(hwnd, id, elapse_ms, proc);
  if (ce::link::VerboseJournal()) {
    ce::link::JournalVerbose("SetTimer " + std::to_string(set) + " of window " + WindowName(hwnd) + ", every " + std::to_string(elapse_ms) + " ms");
  }
  return set;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  const bool killed = RemoveTimer(hwnd, id);
  if (killed && ce::link::VerboseJournal()) {
    ce::link::JournalVerbose("KillTimer " + std::to_string(id) + " of window " + WindowName(hwnd));
  }
  return killed ? TRUE : FALSE;
}
