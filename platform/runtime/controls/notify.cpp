/*
 * Sends a control's messages to its parent, looking up the parent and the control's id in the
 * window record. A window without a record has no parent and id 0, and without a parent nothing is
 * sent.
 */
#include "controls/notify.h"

#include "window/window_record.h"

namespace ce::controls {

HWND ParentOf(HWND control) {
  const win::Window* w = win::Find(control);
  return w ? w->parent : nullptr;
}

int ControlId(HWND control) {
  const win::Window* w = win::Find(control);
  return w ? static_cast<int>(w->control_id) : 0;
}

void NotifyCommand(HWND control, WORD code) {
  HWND parent = ParentOf(control);
  if (!parent) return;
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(ControlId(control), code), reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, UINT code, NMHDR* header) {
  HWND parent = ParentOf(control);
  header->hwndFrom = control;
  header->idFrom = static_cast<UINT_PTR>(ControlId(control));
  header->code = code;
  // The header is already filled in by now, parent or not.
  if (!parent) return 0;
  return SendMessageW(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

}  // namespace ce::controls
