/*
 * Shows the game's dialog modally; returning FALSE then skips the application's message loop.
 */
#include "window/five_chess_app.h"

#include "window/five_chess_dlg.h"

BEGIN_MESSAGE_MAP(CFiveChessApp, CWinApp)
END_MESSAGE_MAP()

BOOL CFiveChessApp::InitInstance() {
  CFiveChessDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
