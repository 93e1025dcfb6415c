#include "page/navi_setting_app.h"

#include "page/navi_setting_dlg.h"
#include "page/navi_skin.h"

BEGIN_MESSAGE_MAP(CNaviSettingApp, CWinApp)
END_MESSAGE_MAP()

BOOL CNaviSettingApp::InitInstance() {
  // Read here, before the page exists, rather than by a global's constructor: a missing file's
  // message box must not come before the platform's own globals are made.
  ReadNaviSkinFile();
  auto* page = new CNaviSettingDlg;
  m_pMainWnd = page;
  page->DoModal();
  m_pMainWnd = nullptr;
  delete page;
  return FALSE;
}
