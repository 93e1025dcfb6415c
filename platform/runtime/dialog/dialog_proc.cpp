// The dialogs' window procedure: the dialog procedure first, then the dialog defaults.
#include <ce/dialog.h>
#include <ce/gdi.h>

#include "dialog/dialog_record.h"
#include "dialog/dialog_walk.h"

namespace {

using ce::dlg::Dialog;
using ce::dlg::FindDialog;

// Messages whose answer is the dialog procedure's own return value, not DWL_MSGRESULT: a
// control's colours are the brush it returns (none: the defaults).
bool AnswersDirectly(UINT message) { return message == WM_INITDIALOG; }
bool IsColourRequest(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

LRESULT DefaultId(HWND hwnd, const Dialog& d) {
  WORD id = d.def_id;
  if (!d.def_id_set) {
    HWND button = ce::dlg::DefaultPushButton(hwnd);
    if (!button) return 0;
    id = static_cast<WORD>(GetDlgCtrlID(button));
  }
  return MAKELONG(id, DC_HASDEFID);
}

void MoveFocus(HWND hwnd, WPARAM wparam, LPARAM lparam) {
  // lParam set: wParam is the control; else wParam chooses the previous or the next tab stop.
  HWND target = LOWORD(lparam) ? reinterpret_cast<HWND>(wparam)
                               : ce::dlg::NextTabStop(hwnd, ce::dlg::ControlOf(hwnd, GetFocus()), wparam != 0);
  if (target && ce::dlg::IsWithin(hwnd, target)) ce::dlg::FocusByKey(target);
}

// The dialog's own answer to WM_CTLCOLORDLG (the system's dialog colour unless its procedure
// gives another) fills its background.
LRESULT EraseBackground(HWND hwnd, HDC dc) {
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(hwnd)));
  if (!brush) return 0;
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, brush);
  return 1;
}

}  // namespace

LRESULT DefDlgProcW(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Dialog* d = FindDialog(hwnd);
  if (!d) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (d->proc) {
    SetWindowLongPtrW(hwnd, DWL_MSGRESULT, 0);
    BOOL handled = d->proc(hwnd, message, wparam, lparam);
    if (AnswersDirectly(message) || (IsColourRequest(message) && handled)) return handled;
    if (handled) return GetWindowLongPtrW(hwnd, DWL_MSGRESULT);
    // The procedure may have destroyed its dialog.
    d = FindDialog(hwnd);
    if (!d) return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  switch (message) {
    case WM_CLOSE:
      PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case DM_GETDEFID:
      return DefaultId(hwnd, *d);
    case DM_SETDEFID:
      d->def_id = static_cast<WORD>(wparam);
      d->def_id_set = true;
      return TRUE;
    case WM_NEXTDLGCTL:
      MoveFocus(hwnd, wparam, lparam);
      return 0;
    case WM_SETFONT:
      d->font = reinterpret_cast<HFONT>(wparam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(d->font);
    case WM_ERASEBKGND:
      return EraseBackground(hwnd, reinterpret_cast<HDC>(wparam));
    case WM_DESTROY:
      ce::dlg::RemoveDialog(hwnd);
      return DefWindowProcW(hwnd, message, wparam, lparam);
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

BOOL EndDialog(HWND hwnd, int result) {
  Dialog* d = FindDialog(hwnd);
  if (!d) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  d->ended = true;
  d->result = result;
  return TRUE;
}
