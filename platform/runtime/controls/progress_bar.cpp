// "msctls_progress32": a position within a range, shown as a bar of blocks in the highlight
// colour filling the control from the left (one solid bar with PBS_SMOOTH).
#include <ce/commctrl.h>

#include <algorithm>

#include "controls/classic_look.h"
#include "controls/control_state.h"
#include "controls/procedures.h"

namespace ce::controls {
namespace {

struct Progress {
  int low = 0;
  int high = 100;
  int position = 0;
  int step = 10;
};

// Sets the position, held within the range; the previous one.
LRESULT MoveTo(HWND hwnd, Progress& p, long long position) {
  int before = p.position;
  p.position = static_cast<int>(std::clamp<long long>(position, p.low, p.high));
  if (p.position != before) InvalidateRect(hwnd, nullptr, FALSE);
  return before;
}

LRESULT SetRange(HWND hwnd, Progress& p, int low, int high) {
  if (low >= high) return 0;
  LRESULT before = MAKELONG(static_cast<WORD>(p.low), static_cast<WORD>(p.high));
  p.low = low;
  p.high = high;
  MoveTo(hwnd, p, p.position);
  InvalidateRect(hwnd, nullptr, FALSE);
  return before;
}

// Past the high end, the position starts over from the low end.
LRESULT StepIt(HWND hwnd, Progress& p) {
  long long next = static_cast<long long>(p.position) + p.step;
  if (next > p.high) next = p.low + (next - p.low) % (static_cast<long long>(p.high) - p.low);
  return MoveTo(hwnd, p, next);
}

void Paint(HWND hwnd, const Progress& p) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT inside = DrawBorder(hwnd, dc);
  FillColour(dc, inside, GetSysColor(COLOR_BTNFACE));
  RECT bar{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
  const int width = bar.right - bar.left, height = bar.bottom - bar.top;
  if (width > 0 && height > 0) {
    const long long span = static_cast<long long>(p.high) - p.low;
    const int filled = static_cast<int>(static_cast<long long>(width) * (static_cast<long long>(p.position) - p.low) / span);
    const COLORREF colour = GetSysColor(COLOR_HIGHLIGHT);
    if (GetWindowLongW(hwnd, GWL_STYLE) & PBS_SMOOTH) {
      FillColour(dc, RECT{bar.left, bar.top, bar.left + filled, bar.bottom}, colour);
    } else {
      // Blocks two-thirds as wide as the bar is high, two pixels apart; the last one ends at
      // the position.
      const int block = std::max(1, height * 2 / 3), gap = 2;
      for (int x = 0; x < filled; x += block + gap) {
        FillColour(dc, RECT{bar.left + x, bar.top, bar.left + std::min(x + block, filled), bar.bottom}, colour);
      }
    }
  }
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK ProgressProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& table = States<Progress>();
  if (message == WM_CREATE) {
    table.Make(hwnd);
    return 0;
  }
  std::shared_ptr<Progress> p = table.Find(hwnd);
  if (!p) return DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_DESTROY:
      table.Drop(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd, *p);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case PBM_SETRANGE:
      return SetRange(hwnd, *p, LOWORD(static_cast<DWORD_PTR>(lparam)), HIWORD(static_cast<DWORD_PTR>(lparam)));
    case PBM_SETRANGE32:
      return SetRange(hwnd, *p, IntArg(wparam), IntArg(lparam));
    case PBM_GETRANGE:
      if (auto* range = reinterpret_cast<PBRANGE*>(lparam)) *range = PBRANGE{p->low, p->high};
      return wparam ? p->low : p->high;
    case PBM_SETPOS:
      return MoveTo(hwnd, *p, IntArg(wparam));
    case PBM_DELTAPOS:
      return MoveTo(hwnd, *p, static_cast<long long>(p->position) + IntArg(wparam));
    case PBM_GETPOS:
      return p->position;
    case PBM_SETSTEP: {
      int before = p->step;
      p->step = IntArg(wparam);
      return before;
    }
    case PBM_STEPIT:
      return StepIt(hwnd, *p);
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace ce::controls
