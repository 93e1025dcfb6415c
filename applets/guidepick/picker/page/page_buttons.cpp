// The page's three buttons under the pen. Each hit test stands alone, so overlapping buttons
// all act and the last one hit stays recorded; the auto-run switch toggles on the press, the
// browse and back buttons act on a release on them. Pen moves are not followed.
#include "browser/exe_browser_dlg.h"
#include "page/navi_setting_dlg.h"
#include "page/navi_skin.h"
#include "page/navi_store.h"
#include "page/page_texts.h"

namespace {

bool Inside(const RECT& rect, CPoint point) { return CRect(rect).PtInRect(point); }

}  // namespace

void CNaviSettingDlg::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!Inside(g_rcBrowsePath, point) && !Inside(g_rcAutoRunPath, point) && !Inside(g_rcNaviBackRect, point)) {
    m_nPressedButton = PAGE_BUTTON_NONE;
  }
  if (Inside(g_rcBrowsePath, point)) {
    m_nPressedButton = PAGE_BUTTON_BROWSE;
    BlitRectToWindow(m_hbmPressed, g_rcBrowsePath);
  }
  if (Inside(g_rcAutoRunPath, point)) {
    m_nPressedButton = PAGE_BUTTON_AUTO_RUN;
    m_bAutoRun = m_bAutoRun ? 0 : 1;
    BlitRectToWindow(m_bAutoRun ? m_hbmPressed : m_hbmNormal, g_rcAutoRunPath);
  }
  if (Inside(g_rcNaviBackRect, point)) {
    m_nPressedButton = PAGE_BUTTON_BACK;
    BlitRectToWindow(m_hbmPressed, g_rcNaviBackRect);
  }
  IdleResetAndWake();
  CDialog::OnLButtonDown(nFlags, point);
}

void CNaviSettingDlg::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_nPressedButton == PAGE_BUTTON_BROWSE) {
    if (Inside(g_rcBrowsePath, point)) {
      RunBrowser();
    } else {
      BlitRectToWindow(m_hbmNormal, g_rcBrowsePath);
    }
  } else if (m_nPressedButton == PAGE_BUTTON_BACK) {
    if (Inside(g_rcNaviBackRect, point)) {
      SaveChoice();
      CDialog::OnCancel();
    } else {
      BlitRectToWindow(m_hbmNormal, g_rcNaviBackRect);
    }
  }
  CDialog::OnLButtonUp(nFlags, point);
}

void CNaviSettingDlg::RunBrowser() {
  CExeBrowserDlg browser(this);
  browser.DoModal();
  const CString chosen = browser.GetSelectedPath();
  if (!chosen.IsEmpty()) g_strNaviPath = chosen;
}

void CNaviSettingDlg::SaveChoice() {
  // Without a path nothing is kept, the auto-run switch included.
  if (g_strNaviPath.IsEmpty()) return;
  SaveNaviChoice(g_strNaviPath, m_bAutoRun);
}
