/*
 * Sorts messages by key: only WM_KEYDOWN is looked at, so key-up and character messages always
 * pass.
 */
#include "window/leave_keys.h"

#include <applets/shell_notify.h>

namespace {

constexpr WPARAM kKeyMenu = 0x4D;  // 'M'

}  // namespace

bool TakeLeaveKey(const MSG* msg) {
  if (msg->message != WM_KEYDOWN) return true;
  if (msg->wParam == kKeyMenu) {
    PostShellHome();
    PostQuitMessage(0);
    return true;
  }
  return msg->wParam != VK_RETURN;
}
