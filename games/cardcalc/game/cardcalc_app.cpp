/*
 * Plays the whole game inside InitInstance, whose FALSE makes MFC exit without entering the
 * application's own message loop.
 */
#include "game/cardcalc_app.h"

#include "game/cardcalc_dlg.h"
#include "game/game_texts.h"

BEGIN_MESSAGE_MAP(CCardcalcApp, CWinApp)
END_MESSAGE_MAP()

BOOL CCardcalcApp::InitInstance() {
  if constexpr (!kChineseBuild) SetRegistryKey(u"Local AppWizard-Generated Applications");
  CCardcalcDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
