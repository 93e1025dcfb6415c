// A dialog's controls by id.
#include <ce/dialog.h>

#include "window/window_record.h"

// Looks only at the dialog's direct children, in stored order, so of two controls with the same id
// the first wins. A child without a window record is skipped.
HWND GetDlgItem(HWND dialog, int id) {
  const ce::win::Window* w = ce::win::Find(dialog);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  for (HWND child : w->children) {
    const ce::win::Window* c = ce::win::Find(child);
    if (c && static_cast<int>(c->control_id) == id) return child;
  }
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

// A control whose id is 0 returns the same value as the failure path; only the failure sets the
// last error.
int GetDlgCtrlID(HWND control) {
  const ce::win::Window* w = ce::win::Find(control);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return static_cast<int>(w->control_id);
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowTextW(item, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) {
    // A missing control leaves an empty string, so the caller doesn't read old buffer contents.
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  return static_cast<UINT>(GetWindowTextW(item, buffer, size));
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SendMessageW(item, message, wparam, lparam) : 0;
}
