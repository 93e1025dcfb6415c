// The browser's part of the skin file "navi", read again each time a browser opens.
#include "browser/exe_browser_dlg.h"
#include "page/navi_skin.h"

void CExeBrowserDlg::LoadBrowserSkin() {
  const ConfFile skin(u"navi");
  m_rcListBackRect = SkinRect(skin, u"list_back_rect");
  m_rcListUp = SkinRect(skin, u"list_up");
  m_rcListDown = SkinRect(skin, u"list_down");
  m_rcFolderUp = SkinRect(skin, u"folder_up");
  m_rcListNoSliderRect = SkinRect(skin, u"list_no_slider_rect");
  m_rcTitleRect = SkinRect(skin, u"title_rect");
  m_rcListRect = SkinRect(skin, u"list_rect");
  m_nTitleFontSize = skin.GetInt(u"font", u"fontsize", 0);
  int titleRed = 0;
  m_crTitleText = SkinColour(skin, u"title_", 0, &titleRed);
}
