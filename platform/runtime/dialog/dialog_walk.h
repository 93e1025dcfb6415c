// Moving among a dialog's controls: tab stops, groups, the default push button.
#pragma once

#include <ce/dialog.h>

namespace ce::dlg {

// The next (or previous) visible, enabled WS_TABSTOP control after `from` (from the start
// or the end for NULL), wrapping around; NULL when the dialog has none.
HWND NextTabStop(HWND dialog, HWND from, bool previous = false);
// The next (or previous) visible, enabled control of `from`'s group, wrapping within it.
HWND NextInGroup(HWND dialog, HWND from, bool previous);
// The dialog itself or a window inside it.
bool IsWithin(HWND dialog, HWND hwnd);
// The control of the dialog (a direct child) that `hwnd` is or lies in, or NULL.
HWND ControlOf(HWND dialog, HWND hwnd);
// The first control that answers WM_GETDLGCODE with DLGC_DEFPUSHBUTTON, or NULL.
HWND DefaultPushButton(HWND dialog);
// Gives the control the focus as the dialog keys do: an edit gets its whole text selected.
void FocusByKey(HWND control);
// Shows the dialog and gives the focus back to the control that held it (or to the dialog).
void ShowKeepingFocus(HWND dialog);

}  // namespace ce::dlg
