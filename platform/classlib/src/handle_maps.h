// The three handle maps of the class library: windows, DCs and drawing objects.
#pragma once

#include "classlib/cdc.h"
#include "classlib/cwnd.h"
#include "classlib/gdi_objects.h"
#include "handle_map.h"

namespace afx_detail {

HandleMap<HWND, CWnd>& WindowMap();
HandleMap<HDC, CDC>& DcMap();
HandleMap<HGDIOBJ, CGdiObject>& GdiMap();

}  // namespace afx_detail
