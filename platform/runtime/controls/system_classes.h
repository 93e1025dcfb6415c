// The platform's own window classes ("BUTTON", "STATIC", "EDIT", "COMBOBOX", the combo box's
// "ComboLBox", "msctls_progress32", "SysListView32"): registered in a program when its class
// lookup first asks for one, by name or by the predefined atom a dialog template uses.
#pragma once

#include <ce/window.h>

#include "window/window_record.h"

namespace ce::controls {

// The name of the system class that `name_or_atom` asks for, or nullptr.
LPCWSTR SystemClassName(LPCWSTR name_or_atom);
// Makes the class; false when `name` is no system class.
bool RegisterSystemClass(LPCWSTR name);

// Whether the pen goes through the window to what lies below (a static without SS_NOTIFY).
bool LetsPenThrough(const win::Window& window);

}  // namespace ce::controls
