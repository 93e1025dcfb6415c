#include "probe/probe_window.h"

#include <ce/gdi.h>

#include "probe/probe_log.h"
#include "probe/probe_messages.h"

namespace probe {
namespace {

Options g_options;
HWND g_window = nullptr;
int g_paints = 0;
// The timer procedure's state: ticks before and after KillTimer.
UINT_PTR g_proc_timer = 0;
int g_proc_ticks = 0;
int g_ticks_after_kill = 0;
// The tick loop's ticks so far, and the recolouring tap's colour.
DWORD g_ticks = 0;
bool g_inverted = false;
constexpr UINT_PTR kTickTimer = 3;

int X(LPARAM lparam) { return static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lparam))); }
int Y(LPARAM lparam) { return static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lparam))); }

void CALLBACK CountingTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  if (g_proc_timer == 0) {
    ++g_ticks_after_kill;
    return;
  }
  Log(u"timer proc %d", ++g_proc_ticks);
  if (g_proc_ticks == 3) {
    KillTimer(nullptr, id);
    g_proc_timer = 0;
    // Time for a dozen more ticks of the killed timer, were it still running.
    SetTimer(g_window, 2, 60, nullptr);
  }
}

void Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  if (g_options.fill) {
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(g_inverted ? (~g_options.color & 0x00FFFFFF) : g_options.color);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  }
  EndPaint(window, &ps);
  Log(u"paint %d", ++g_paints);
}

void Tapped(HWND window) {
  switch (g_options.on_tap) {
    case OnTap::kNothing: break;
    case OnTap::kHide:
      ShowWindow(window, SW_HIDE);
      Log(u"hidden");
      break;
    case OnTap::kBox: {
      int result = MessageBoxW(window, u"Probe text", u"Probe caption", MB_OK);
      Log(u"box returned %d", result);
      break;
    }
    case OnTap::kInvalidate:
      // Another program's window: all of it, the part this window covers included.
      InvalidateRect(FindWindowW(g_options.invalidate.c_str(), nullptr), nullptr, FALSE);
      break;
    case OnTap::kRecolor:
      // The answer shows only once painted: the paint comes after the handler returns.
      g_inverted = !g_inverted;
      InvalidateRect(window, nullptr, FALSE);
      break;
    case OnTap::kSleep:
      Sleep(g_options.tap_sleep_ms);
      Log(u"tap slept");
      break;
  }
}

}  // namespace

void SetWindowOptions(const Options& options) { g_options = options; }

void StartTicks(HWND window) { SetTimer(window, kTickTimer, g_options.tick_ms, nullptr); }

void StartTimerSequence(HWND window) {
  g_window = window;
  SetTimer(window, 1, 1, nullptr);
  // Long enough for the timer to be due before the paint and the posts wait too.
  Sleep(30);
  InvalidateRect(window, nullptr, FALSE);
  for (WPARAM i = 1; i <= 3; ++i) PostMessageW(window, kStep, i, 0);
}

LRESULT CALLBACK ProbeWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE: Log(u"create"); return 0;
    case WM_PAINT: Paint(window); return 0;
    case WM_LBUTTONDOWN: Log(u"pen down %d,%d", X(lparam), Y(lparam)); return 0;
    case WM_MOUSEMOVE: Log(u"pen move %d,%d", X(lparam), Y(lparam)); return 0;
    case WM_LBUTTONUP:
      Log(u"pen up %d,%d", X(lparam), Y(lparam));
      Tapped(window);
      return 0;
    case WM_KEYDOWN: Log(u"key down %d", static_cast<int>(wparam)); return 0;
    case WM_KEYUP:
      Log(u"key up %d", static_cast<int>(wparam));
      // Esc ends the probe with a code of its own, for the tests that wait for an end.
      if (wparam == 0x1B) PostQuitMessage(3);
      return 0;
    case WM_TIMER:
      if (wparam == kTickTimer) {
        Log(u"tick %u at %u", static_cast<unsigned>(++g_ticks), static_cast<unsigned>(GetTickCount()));
        if (g_ticks == g_options.ticks) {
          KillTimer(window, wparam);
          Log(u"ticks done");
        }
        return 0;
      }
      KillTimer(window, wparam);
      if (wparam == 1) {
        Log(u"timer 1");
        // Then a timer with a procedure: three ticks, killed, and a look a while later.
        g_proc_timer = SetTimer(nullptr, 0, 5, CountingTimerProc);
      } else {
        Log(u"ticks after kill %d", g_ticks_after_kill);
      }
      return 0;
    case kStep: Log(u"step %d", static_cast<int>(wparam)); return 0;
    case kAsk: {
      Log(u"asked %d", static_cast<int>(wparam));
      LRESULT nested = SendMessageW(reinterpret_cast<HWND>(lparam), kNested, 0, 0);
      Log(u"nested result %d", static_cast<int>(nested));
      return static_cast<LRESULT>(wparam) * 6;
    }
    case kNested: Log(u"nested"); return 99;
    case kPing:
      Log(u"ping %d", static_cast<int>(wparam));
      PostMessageW(reinterpret_cast<HWND>(lparam), kPong, wparam + 1, 0);
      return 0;
    case kPong: Log(u"pong %d", static_cast<int>(wparam)); return 0;
    case WM_DESTROY:
      Log(u"destroy");
      PostQuitMessage(0);
      return 0;
    default: return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace probe
