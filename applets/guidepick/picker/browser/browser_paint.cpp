// The browser's look: its normal picture over the whole 800 x 480 area and the page's title.
// The buttons are painted only in their normal look.
#include "browser/exe_browser_dlg.h"
#include "page/page_texts.h"
#include "window/skinned_window.h"

void CExeBrowserDlg::OnPaint() {
  CPaintDC paint(this);
  BlitRectToWindow(m_hbmNormal, 0, 0, 800, 480);
  DrawBrowserTitle();
}

void CExeBrowserDlg::DrawBrowserTitle() {
  CClientDC dc(this);
  CFont font;
  CreateSkinFont(font, m_nTitleFontSize);
  CFont* previous = dc.SelectObject(&font);
  dc.SetTextColor(m_crTitleText);
  dc.SetBkMode(TRANSPARENT);
  DrawSkinLine(dc, g_strPageTitle, m_rcTitleRect);
  dc.SelectObject(previous);
}
