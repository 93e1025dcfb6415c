// A window's whole text.
#pragma once

#include <ce/window.h>

#include "classlib/cstring.h"

namespace afx_detail {

CString TextOf(HWND hwnd);

}  // namespace afx_detail
