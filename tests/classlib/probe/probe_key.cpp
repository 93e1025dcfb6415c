/*
 * Holds two window procedures and the functions that register their classes. A key works through
 * its parent: a pen release and a finished paint are both sent to it synchronously with the key's
 * id, so the parent's handler has run before the key's procedure returns. The single window has no
 * such tie; it is made, painted and destroyed within one call.
 */
#include "probe/probe_key.h"

#include <ce/ce.h>

namespace probe {
namespace {

constexpr DWORD kDefaultButtonStyle = 0x0001;  // BS_DEFPUSHBUTTON
constexpr WORD kClicked = 0;                   // BN_CLICKED

LRESULT CALLBACK KeyProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE:
      return (GetWindowLongW(hwnd, GWL_STYLE) & kDefaultButtonStyle) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    case WM_LBUTTONUP:
      SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), kClicked),
                   reinterpret_cast<LPARAM>(hwnd));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
      EndPaint(hwnd, &ps);
      SendMessageW(GetParent(hwnd), kProbeKeyPainted, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), 0);
      return 0;
    }
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

LRESULT CALLBACK OneWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wparam, lparam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace

void ShowOneWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = OneWindowProc;
  wc.lpszClassName = u"ProbeOne";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(0, u"ProbeOne", u"", WS_POPUP | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  // No message loop runs here, so the paint is forced: UpdateWindow sends WM_PAINT straight to the
  // window procedure before the window is destroyed.
  UpdateWindow(hwnd);
  DestroyWindow(hwnd);
}

// Must run before a dialog with ProbeKey controls is created, as their class has to exist by then.
void RegisterProbeKey() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = KeyProc;
  wc.lpszClassName = u"ProbeKey";
  RegisterClassW(&wc);
}

}  // namespace probe
