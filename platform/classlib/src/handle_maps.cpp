#include "handle_maps.h"

namespace afx_detail {

// Never destroyed: global objects of a program may still use them while it exits.
HandleMap<HWND, CWnd>& WindowMap() {
  static auto& m = *new HandleMap<HWND, CWnd>;
  return m;
}

HandleMap<HDC, CDC>& DcMap() {
  static auto& m = *new HandleMap<HDC, CDC>;
  return m;
}

HandleMap<HGDIOBJ, CGdiObject>& GdiMap() {
  static auto& m = *new HandleMap<HGDIOBJ, CGdiObject>;
  return m;
}

}  // namespace afx_detail

void CWnd::DeleteTempMap() {
  afx_detail::WindowMap().DeleteTemporaries([](CWnd* w) { w->m_hWnd = nullptr; });
  afx_detail::DcMap().DeleteTemporaries([](CDC* dc) { dc->m_hDC = nullptr; });
  afx_detail::GdiMap().DeleteTemporaries([](CGdiObject* o) { o->m_hObject = nullptr; });
}
