// The browser's four buttons under the pen: each hit test stands alone and the last button hit
// stays recorded; a release acts on the recorded button when it is on it, and always gives it
// back its normal look. Pen moves are not followed.
#include "browser/exe_browser_dlg.h"

namespace {

bool Inside(const RECT& rect, CPoint point) { return CRect(rect).PtInRect(point); }

}  // namespace

void CExeBrowserDlg::OnLButtonDown(UINT nFlags, CPoint point) {
  const struct {
    int button;
    const RECT& rect;
  } buttons[] = {
      {BROWSER_BUTTON_BACK, m_rcListBackRect},
      {BROWSER_BUTTON_LIST_UP, m_rcListUp},
      {BROWSER_BUTTON_LIST_DOWN, m_rcListDown},
      {BROWSER_BUTTON_FOLDER_UP, m_rcFolderUp},
  };
  bool hit = false;
  for (const auto& b : buttons) {
    if (!Inside(b.rect, point)) continue;
    hit = true;
    m_nPressedButton = b.button;
    BlitRectToWindow(m_hbmPressed, b.rect);
  }
  if (!hit) m_nPressedButton = BROWSER_BUTTON_NONE;
  CDialog::OnLButtonDown(nFlags, point);
}

void CExeBrowserDlg::ScrollList(int dy) { ::SendMessageW(m_list.m_hWnd, LVM_SCROLL, 0, dy); }

void CExeBrowserDlg::OnLButtonUp(UINT nFlags, CPoint point) {
  switch (m_nPressedButton) {
    case BROWSER_BUTTON_LIST_UP:
      if (Inside(m_rcListUp, point)) ScrollList(-m_nIconSpacingY);
      BlitRectToWindow(m_hbmNormal, m_rcListUp);
      break;
    case BROWSER_BUTTON_LIST_DOWN:
      if (Inside(m_rcListDown, point)) ScrollList(m_nIconSpacingY);
      BlitRectToWindow(m_hbmNormal, m_rcListDown);
      break;
    case BROWSER_BUTTON_BACK:
      BlitRectToWindow(m_hbmNormal, m_rcListBackRect);
      if (Inside(m_rcListBackRect, point)) CDialog::OnCancel();
      break;
    case BROWSER_BUTTON_FOLDER_UP:
      if (Inside(m_rcFolderUp, point)) GoToParentFolder();
      BlitRectToWindow(m_hbmNormal, m_rcFolderUp);
      break;
    default:
      break;
  }
  CDialog::OnLButtonUp(nFlags, point);
}
