// The object a window nobody holds is given by FromHandle: the class library's class of its
// window class (CButton for "BUTTON", CListCtrl for "SysListView32" ...), else a plain CWnd.
#pragma once

#include "classlib/cwnd.h"

namespace afx_detail {

CWnd* MakeObjectFor(HWND hwnd);

}  // namespace afx_detail
