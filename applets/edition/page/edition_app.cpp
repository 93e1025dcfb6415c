#include "page/edition_app.h"

#include "page/edition_dlg.h"
#include "page/edition_skin.h"

BEGIN_MESSAGE_MAP(CEditionApp, CWinApp)
END_MESSAGE_MAP()

BOOL CEditionApp::InitInstance() {
  // Read here, before the page exists, rather than by a global's constructor: its message box
  // must not come before the platform's own globals.
  ReadEditionSkinFile();
  CEditionDlg page;
  m_pMainWnd = &page;
  page.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
