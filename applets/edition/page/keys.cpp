// The hardware keys. Only wParam is looked at, whatever the message: 'D' sends the shell to its
// main page and ends the program, 'M' only ends it, Enter goes nowhere (it would close the
// dialog), and the rest, Esc among it, goes to the dialog manager.
#include <applets/shell_notify.h>

#include "page/edition_dlg.h"

namespace {

constexpr WPARAM kKeyHome = 0x44;  // 'D'
constexpr WPARAM kKeyMenu = 0x4D;  // 'M'

}  // namespace

BOOL CEditionDlg::PreTranslateMessage(MSG* msg) {
  switch (msg->wParam) {
    case kKeyHome:
      PostShellHome();
      PostQuitMessage(0);
      return TRUE;
    case kKeyMenu:
      PostQuitMessage(0);
      return TRUE;
    case VK_RETURN:
      return TRUE;
    default:
      return CDialog::PreTranslateMessage(msg);
  }
}
