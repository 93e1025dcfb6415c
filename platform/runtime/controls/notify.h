// What a control tells its parent: WM_COMMAND with its id and a code, WM_NOTIFY with a
// structure that starts with an NMHDR.
#pragma once

#include <ce/commctrl.h>

namespace ce::controls {

HWND ParentOf(HWND control);
int ControlId(HWND control);
void NotifyCommand(HWND control, WORD code);
// Fills in the header (window, id, `code`) and sends it.
LRESULT NotifyParent(HWND control, UINT code, NMHDR* header);

}  // namespace ce::controls
