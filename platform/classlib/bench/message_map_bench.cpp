// One message through a window routed by a two-level message map (the entry in the base
// class's table), against the same message through a window procedure's switch. Both are
// sent the same way, to windows of this program without a device server.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "classlib/cwnd.h"

namespace {

constexpr UINT kCounted = WM_TIMER;

int g_count = 0;

LRESULT CALLBACK SwitchProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
      return 0;
    case kCounted:
      ++g_count;
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

// The base class handles the message; the derived class's table, looked in first, has the
// page's other entries.
class CBaseBenchWnd : public CWnd {
 protected:
  afx_msg void OnTimer(UINT) { ++g_count; }
  afx_msg void OnDestroy() { Default(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseBenchWnd, CWnd)
  ON_WM_DESTROY()
  ON_WM_TIMER()
END_MESSAGE_MAP()

class CPageBenchWnd : public CBaseBenchWnd {
 protected:
  afx_msg void OnPaint() {}
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnLButtonDown(UINT, CPoint) {}
  afx_msg void OnLButtonUp(UINT, CPoint) {}
  afx_msg void OnMouseMove(UINT, CPoint) {}
  afx_msg void OnKeyDown(UINT, UINT, UINT) {}
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageBenchWnd, CBaseBenchWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

HWND MakeWindow(LPCWSTR class_name, WNDPROC proc) {
  unsetenv("DEVSIM_ROOT");
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = class_name;
  RegisterClassW(&wc);
  return CreateWindowExW(0, class_name, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

void BM_WindowProcedureSwitch(benchmark::State& state) {
  HWND hwnd = MakeWindow(u"SwitchBench", SwitchProc);
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageW(hwnd, kCounted, 1, 0));
  DestroyWindow(hwnd);
}
BENCHMARK(BM_WindowProcedureSwitch);

void BM_TwoLevelMessageMap(benchmark::State& state) {
  CPageBenchWnd wnd;
  wnd.SubclassWindow(MakeWindow(u"MapBench", DefWindowProcW));
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageW(wnd.m_hWnd, kCounted, 1, 0));
  wnd.DestroyWindow();
}
BENCHMARK(BM_TwoLevelMessageMap);

}  // namespace
