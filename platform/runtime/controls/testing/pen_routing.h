// For tests and fuzz targets that run without a device server: the pen routed as the window
// system routes it (to the window holding the pen, else to the shown window under the point,
// the newest top-level window first), and everything the program has to do done now.
#pragma once

#include <ce/window.h>

#include <vector>

#include "window/visible_area.h"
#include "window/window_record.h"

namespace ce::controls::testing {

inline HWND PenTarget(int x, int y) {
  if (HWND capture = GetCapture()) return capture;
  std::vector<HWND> tops = win::TopLevels();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const win::Window* w = win::Find(*it);
    if (w && w->visible() && win::Shape(*w).Contains(x, y)) return win::ChildAt(*it, x, y);
  }
  return nullptr;
}

// The pen message at a screen point, in the target's client coordinates.
inline void SendPen(UINT message, int x, int y) {
  HWND target = PenTarget(x, y);
  if (!target) return;
  POINT p{x, y};
  ScreenToClient(target, &p);
  SendMessageW(target, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(p.x, p.y));
}

inline void PumpMessages() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
}

}  // namespace ce::controls::testing
