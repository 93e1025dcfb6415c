// The hardware keys act on release only, and none of them saves anything.
#include <applets/shell_notify.h>
#include <ce/window.h>

#include "usual/handlers.h"

namespace {

constexpr WPARAM kKeyHome = 0x44;  // 'D'
constexpr WPARAM kKeyMenu = 0x4D;  // 'M'

}  // namespace

LRESULT OnKeyUp(HWND, UINT, WPARAM wParam, LPARAM) {
  if (wParam == kKeyHome) {
    PostShellHome();
    PostQuitMessage(0);
  } else if (wParam == kKeyMenu || wParam == VK_ESCAPE) {
    PostQuitMessage(0);
  }
  return 0;
}
