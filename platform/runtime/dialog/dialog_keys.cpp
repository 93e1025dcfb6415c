// The dialog manager's keyboard: Esc, Enter, Tab and the arrows.
#include <ce/dialog.h>

#include "dialog/dialog_walk.h"

namespace {

// The control a key goes to asks for it itself, or lets the dialog move the focus.
LRESULT CodeOf(HWND control, const MSG* msg) {
  return control ? SendMessageW(control, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
}

void Command(HWND dialog, int id, HWND control) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(control));
}

void PressEnter(HWND dialog, HWND focus, LRESULT code) {
  if (focus != dialog && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
    Command(dialog, GetDlgCtrlID(focus), focus);
    return;
  }
  LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(def) == DC_HASDEFID) {
    int id = LOWORD(def);
    HWND button = GetDlgItem(dialog, id);
    // A disabled default button takes no Enter.
    if (button && !IsWindowEnabled(button)) return;
    Command(dialog, id, button);
    return;
  }
  Command(dialog, IDOK, GetDlgItem(dialog, IDOK));
}

// TRUE when the dialog took the key.
bool DialogKey(HWND dialog, const MSG* msg) {
  HWND focus = msg->hwnd;
  LRESULT code = focus == dialog ? 0 : CodeOf(focus, msg);
  if (code & DLGC_WANTALLKEYS) return false;
  HWND control = ce::dlg::ControlOf(dialog, focus);
  switch (msg->wParam) {
    case VK_ESCAPE:
      Command(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
      return true;
    case VK_RETURN:
      PressEnter(dialog, focus, code);
      return true;
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      if (HWND next = ce::dlg::NextTabStop(dialog, control)) ce::dlg::FocusByKey(next);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if ((code & DLGC_WANTARROWS) || !control) return false;
      if (HWND next = ce::dlg::NextInGroup(dialog, control, msg->wParam == VK_LEFT || msg->wParam == VK_UP))
        ce::dlg::FocusByKey(next);
      return true;
    default:
      return false;
  }
}

}  // namespace

BOOL IsDialogMessageW(HWND dialog, LPMSG msg) {
  if (!msg || !dialog || !ce::dlg::IsWithin(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN && DialogKey(dialog, msg)) return TRUE;
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}
