/*
 * Gives each window test a clean start: an empty log of received messages, no top-level windows
 * left over, a drained queue and no temporary CWnd objects. Windows of class "Plain" log each
 * message that reaches PlainProc, and tests read that log through Seen and SeenBy.
 */
#include "window_fixture.h"

#include <cstdlib>

#include "classlib/cwnd.h"

namespace classlib_test {
namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Seen().push_back({hwnd, message, wparam});
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

std::vector<Received>& Seen() {
  static std::vector<Received> seen;
  return seen;
}

std::vector<UINT> SeenBy(HWND hwnd) {
  std::vector<UINT> out;
  for (const Received& r : Seen())
    if (r.hwnd == hwnd) out.push_back(r.message);
  return out;
}

void WindowTest::SetUpTestSuite() {
  unsetenv("DEVSIM_ROOT");
  // Runs once per test suite, but a class name can be registered only once in a process.
  static bool registered = false;
  if (registered) return;
  registered = true;
  WNDCLASSW wc{};
  wc.lpfnWndProc = PlainProc;
  wc.lpszClassName = u"Plain";
  RegisterClassW(&wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"TestText";
  RegisterClassW(&wc);
}

void WindowTest::SetUp() { Seen().clear(); }

void WindowTest::TearDown() {
  for (HWND h : made_) DestroyWindow(h);
  Pump();
  MSG m;
  // A quit a test left behind goes with it.
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
  }
  // What the test took from FromHandle goes, as at an application's idle time: the next test
  // starts with empty maps.
  CWnd::DeleteTempMap();
}

HWND WindowTest::MakeWindow(HWND parent) {
  HWND h = CreateWindowExW(0, u"Plain", u"plain", (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, 0, 0, 100, 100,
                           parent, nullptr, nullptr, nullptr);
  // A child is not recorded, because it is destroyed along with its parent.
  if (h && !parent) made_.push_back(h);
  return h;
}

void WindowTest::Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    // Posts the quit again so that the caller can still find it, and returns, since the loop would
    // otherwise fetch it forever.
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      return;
    }
    DispatchMessageW(&m);
  }
}

}  // namespace classlib_test
