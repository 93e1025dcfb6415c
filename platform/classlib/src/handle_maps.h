// The handle maps of the class library: windows, DCs, drawing objects and image lists. Never
// destroyed: global objects of a program may still use them while it exits.
#pragma once

#include "classlib/cdc.h"
#include "classlib/common_controls.h"
#include "classlib/cwnd.h"
#include "classlib/gdi_objects.h"
#include "handle_map.h"

namespace afx_detail {

inline HandleMap<HWND, CWnd>& WindowMap() {
  static auto& m = *new HandleMap<HWND, CWnd>;
  return m;
}

inline HandleMap<HDC, CDC>& DcMap() {
  static auto& m = *new HandleMap<HDC, CDC>;
  return m;
}

inline HandleMap<HGDIOBJ, CGdiObject>& GdiMap() {
  static auto& m = *new HandleMap<HGDIOBJ, CGdiObject>;
  return m;
}

inline HandleMap<HIMAGELIST, CImageList>& ImageListMap() {
  static auto& m = *new HandleMap<HIMAGELIST, CImageList>;
  return m;
}

}  // namespace afx_detail
