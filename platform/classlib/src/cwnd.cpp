// CWnd: holding a window, the window procedure that routes its messages through the message
// map, and the walk of PreTranslateMessage.
#include "classlib/cwnd.h"

#include "classlib/cwinapp.h"
#include "control_objects.h"
#include "handle_maps.h"

using afx_detail::WindowMap;

namespace {

// The message AfxWndProc is handling, for Default; each call keeps the one it interrupts.
struct CurrentMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};
const CurrentMessage* g_current = nullptr;

// Every message of a routed window asks for its object: the last answer is kept, and
// forgotten whenever an object takes or lets go of a window.
HWND g_last_hwnd = nullptr;
CWnd* g_last_wnd = nullptr;

[[gnu::noinline]] CWnd* LookUpRoutedObject(HWND hwnd) {
  g_last_wnd = WindowMap().Permanent(hwnd);
  g_last_hwnd = hwnd;
  return g_last_wnd;
}

CWnd* RoutedObject(HWND hwnd) { return hwnd == g_last_hwnd ? g_last_wnd : LookUpRoutedObject(hwnd); }

void ForgetRoutedObject() {
  g_last_hwnd = nullptr;
  g_last_wnd = nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  if (m_hWnd && WindowMap().Permanent(m_hWnd) == this) {
    // Let go first, so that the window's last messages do not reach a half-destroyed object.
    HWND hwnd = Detach();
    ::DestroyWindow(hwnd);
  }
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  return WindowMap().FromHandle(hwnd, [](HWND h) {
    CWnd* w = afx_detail::MakeObjectFor(h);
    w->m_hWnd = h;
    return w;
  });
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return hwnd ? WindowMap().Permanent(hwnd) : nullptr; }

BOOL CWnd::Attach(HWND hwnd) {
  ForgetRoutedObject();
  return WindowMap().Attach(m_hWnd, hwnd, this);
}

HWND CWnd::Detach() {
  // A routed window gets its own procedure back: nothing is left to route to.
  if (m_hWnd && m_pfnSuper &&
      reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWL_WNDPROC)) == &CWnd::AfxWndProc)
    ::SetWindowLongPtrW(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  ForgetRoutedObject();
  return WindowMap().Detach(m_hWnd, this);
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  auto previous = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc)));
  if (!previous || previous == &CWnd::AfxWndProc) {
    // Another program's window, or one routed already.
    Detach();
    return FALSE;
  }
  m_pfnSuper = previous;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND control = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
  return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  HWND hwnd = m_hWnd;
  BOOL done = ::DestroyWindow(hwnd);
  // A routed window let go at its WM_DESTROY (and `this` may be gone since); one held
  // without routing is let go here.
  if ((done || !::IsWindow(hwnd)) && WindowMap().Permanent(hwnd) == this) Detach();
  return done;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Flattened: the map lookup of every message runs in one frame.
[[gnu::flatten]] LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wparam, lparam, &result)) result = DefWindowProc(message, wparam, lparam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wparam, lparam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    LRESULT answer = 0;
    if (!OnNotify(wparam, lparam, &answer)) return FALSE;
    *result = answer;
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY* entry = FindPlainEntry(GetMessageMap(), message);
  if (!entry) return FALSE;
  *result = entry->pfn(this, wparam, lparam);
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!m_hWnd) return 0;
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wparam, lparam);
  return ::DefWindowProcW(m_hWnd, message, wparam, lparam);
}

BOOL CWnd::OnCommand(WPARAM wparam, LPARAM) { return OnCmdMsg(LOWORD(wparam), HIWORD(wparam), nullptr, nullptr); }

BOOL CWnd::OnNotify(WPARAM, LPARAM lparam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lparam);
  if (!header) return FALSE;
  const AFX_MSGMAP_ENTRY* entry =
      FindMessageEntry(GetMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
  if (!entry) return FALSE;
  *result = entry->pfn(this, 0, lparam);
  return TRUE;
}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::Default() { return g_current ? DefWindowProc(g_current->message, g_current->wparam, g_current->lparam) : 0; }

void CWnd::AfxWindowGone(CWnd* wnd) {
  wnd->Detach();
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == wnd) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  wnd->PostNcDestroy();
}

namespace {

// A message to the window whose object is known: the object's WindowProc, with the message
// kept for Default meanwhile.
LRESULT Dispatch(CWnd* wnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const CurrentMessage* outer = g_current;
  const CurrentMessage current{message, wparam, lparam};
  g_current = &current;
  LRESULT result = wnd->WindowProc(message, wparam, lparam);
  g_current = outer;
  return result;
}

// Any other message: the window's object looked up (there may be none), and after WM_DESTROY,
// a window's last message here, the object's letting go.
[[gnu::noinline]] LRESULT DispatchLookingUp(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  CWnd* wnd = RoutedObject(hwnd);
  if (!wnd) return ::DefWindowProcW(hwnd, message, wparam, lparam);
  LRESULT result = Dispatch(wnd, message, wparam, lparam);
  if (message == WM_DESTROY && RoutedObject(hwnd) == wnd) CWnd::AfxWindowGone(wnd);
  return result;
}

}  // namespace

LRESULT CALLBACK CWnd::AfxWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The usual case first: another message to the window of the last one.
  if (hwnd != g_last_hwnd || !g_last_wnd || message == WM_DESTROY)
    return DispatchLookingUp(hwnd, message, wparam, lparam);
  return Dispatch(g_last_wnd, message, wparam, lparam);
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
    if (CWnd* wnd = FromHandlePermanent(hwnd); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
    if (hwnd == stop) break;
  }
  return FALSE;
}

void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnCancelMode() { Default(); }
