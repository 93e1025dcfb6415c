/*
 * Deletes the temporary objects of the four handle maps, clearing each handle first so that
 * destructors like CGdiObject's destroy nothing.
 */
#include "handle_maps.h"

void CWnd::DeleteTempMap() {
  afx_detail::WindowMap().DeleteTemporaries([](CWnd* w) { w->m_hWnd = nullptr; });
  afx_detail::DcMap().DeleteTemporaries([](CDC* dc) { dc->m_hDC = nullptr; });
  afx_detail::GdiMap().DeleteTemporaries([](CGdiObject* o) { o->m_hObject = nullptr; });
  afx_detail::ImageListMap().DeleteTemporaries([](CImageList* l) { l->m_hImageList = nullptr; });
}
