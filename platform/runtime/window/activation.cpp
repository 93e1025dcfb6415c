// Foreground, focus, pen capture and the enabled state.
#include <ce/window.h>

#include "window/message_queue.h"
#include "window/remote_window.h"
#include "window/server_link.h"
#include "window/window_record.h"

using namespace ce::win;

namespace {

// Without a server the program keeps these itself.
HWND g_local_foreground = nullptr;
// May be a child window, while the foreground window is stored as its top-level window.
HWND g_local_focus = nullptr;
// Kept here even with a server, which is only told of changes; GetCapture answers from this value.
HWND g_capture = nullptr;

// A request whose reply is a window.
template <class R>
HWND AskWindow(const R& request) {
  // A failed request gives a null window, which callers cannot tell from a reply that names none.
  devsim::protocol::WindowReply reply;
  if (!Request(request, &reply)) return nullptr;
  return HwndOf(reply.window);
}

}  // namespace

HWND GetForegroundWindow() {
  if (Link()) return AskWindow(devsim::protocol::WindowGetForeground{});
  // The stored window may have been destroyed since, so it is looked up again before it is handed
  // out.
  return Find(g_local_foreground) ? g_local_foreground : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!Link()) {
    if (!Find(hwnd)) return FALSE;
    g_local_foreground = TopLevelOf(hwnd);
    g_local_focus = hwnd;
    return TRUE;
  }
  devsim::protocol::WindowSetForeground::Reply reply;
  if (!Request(devsim::protocol::WindowSetForeground{IdOf(hwnd)}, &reply)) return FALSE;
  return reply.done != 0 ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd) {
  // Null is allowed and takes the focus away. A window without a record here passes if IsWindow
  // knows it.
  if (hwnd && !Find(hwnd) && !IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND previous;
  if (Link()) {
    previous = AskWindow(devsim::protocol::WindowSetFocus{IdOf(hwnd)});
  } else {
    previous = g_local_focus;
    g_local_focus = hwnd;
  }
  // Setting the focus where it already is sends no messages. Otherwise the stored focus has moved
  // before WM_KILLFOCUS goes out, so without a server a handler that calls GetFocus sees the new
  // window.
  if (previous != hwnd) {
    // Only windows with a record in this program get the messages from here; the loser is told
    // before the winner.
    if (Find(previous)) SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (Find(hwnd)) SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  return previous;
}

HWND GetFocus() {
  HWND focus = Link() ? AskWindow(devsim::protocol::WindowGetFocus{}) : g_local_focus;
  // The focus of another program is none of this one's business.
  return Find(focus) ? focus : nullptr;
}

// Only the program's own windows can take the capture; unlike SetFocus, null is refused, and
// ReleaseCapture is the way to give it up.
HWND SetCapture(HWND hwnd) {
  if (!Find(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND previous = g_capture;
  g_capture = hwnd;
  if (Link()) Request(devsim::protocol::WindowSetCapture{IdOf(hwnd)});
  return Find(previous) ? previous : nullptr;
}

BOOL ReleaseCapture() {
  // Nothing held counts as success, and the server is not asked.
  if (!g_capture) return TRUE;
  g_capture = nullptr;
  if (Link()) Request(devsim::protocol::WindowSetCapture{0});
  return TRUE;
}

HWND GetCapture() {
  // A captured window that no longer exists is forgotten here, on the next question.
  if (g_capture && !Find(g_capture)) g_capture = nullptr;
  return g_capture;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (!w) {
    // No record here, so the request goes to the server; no WM_ENABLE is sent from this side.
    devsim::protocol::WindowEnable::Reply reply;
    if (!Request(devsim::protocol::WindowEnable{IdOf(hwnd), enable ? 1u : 0u}, &reply)) return FALSE;
    return reply.was_disabled != 0 ? TRUE : FALSE;
  }
  bool was_disabled = !w->enabled();
  // True only when the state changes: a disabled window being enabled (true, true) or an enabled
  // one being disabled (false, false). The cast makes any non-zero BOOL count as true.
  if (was_disabled == static_cast<bool>(enable)) {
    w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
    if (Link()) Request(devsim::protocol::WindowEnable{IdOf(hwnd), enable ? 1u : 0u});
    // A disabled window must not keep the capture; it is released before the window procedure
    // hears of the change.
    if (!enable && GetCapture() == hwnd) ReleaseCapture();
    CallProc(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  }
  // Reports the state before the call, not success: enabling a disabled window gives TRUE,
  // disabling an enabled one FALSE.
  return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  if (Window* w = Find(hwnd)) return w->enabled() ? TRUE : FALSE;
  RemoteWindow remote;
  // Without a server, or when the query fails, the window counts as disabled.
  return Link() && QueryRemote(hwnd, &remote) && remote.enabled ? TRUE : FALSE;
}
