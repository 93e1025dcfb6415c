// The page's look: the normal picture over the whole 800 x 480 area, the texts of its
// language over it, and the auto-run switch in the look of its state.
#include "page/navi_setting_dlg.h"
#include "page/navi_skin.h"
#include "page/page_texts.h"
#include "window/skinned_window.h"

namespace {

// The picture's area, whatever the screen's size.
constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 480;

}  // namespace

void CNaviSettingDlg::OnPaint() {
  CPaintDC paint(this);
  BlitRectToWindow(m_hbmNormal, 0, 0, kPictureWidth, kPictureHeight);
  DrawPageTexts();
  BlitRectToWindow(m_bAutoRun ? m_hbmPressed : m_hbmNormal, g_rcAutoRunPath);
}

void CNaviSettingDlg::DrawPageTexts() {
  CClientDC dc(this);
  CFont font;
  CreateSkinFont(font, g_nFontSize);
  CFont* previous = dc.SelectObject(&font);
  dc.SetTextColor(g_crPageText);
  dc.SetBkMode(TRANSPARENT);
  const PageTexts texts = PageTextsFor(GetLanguageIndex());
  g_strPageTitle = texts.title;
  DrawSkinLine(dc, texts.pathLabel, g_rcBrowseText);
  DrawSkinLine(dc, texts.autoRunLabel, g_rcAuto1RunPath);
  DrawSkinLine(dc, texts.thirdLabel, g_rcAuto2RunPath);
  DrawSkinLine(dc, g_strNaviPath, g_rcNaviPath);
  dc.SetTextColor(g_crTitleText);
  dc.SetBkMode(TRANSPARENT);
  DrawSkinLine(dc, texts.title, g_rcTitleRect);
  dc.SelectObject(previous);
}
