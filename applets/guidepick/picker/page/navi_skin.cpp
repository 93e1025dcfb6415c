/*
 * Turns the skin file's settings into the globals that painting and hit testing share.
 * LoadNaviSkin fills them all in one pass and makes sure first that g_naviSkin holds a file, since
 * it dereferences it. Until then the rectangles are empty, so no point lies inside a button.
 */
#include "page/navi_skin.h"

#include <algorithm>
#include <cstdint>

std::optional<ConfFile> g_naviSkin;
RECT g_rcBrowsePath{0, 0, 0, 0};
RECT g_rcAutoRunPath{0, 0, 0, 0};
RECT g_rcNaviBackRect{0, 0, 0, 0};
RECT g_rcNaviPath{0, 0, 0, 0};
RECT g_rcBrowseText{0, 0, 0, 0};
RECT g_rcAuto1RunPath{0, 0, 0, 0};
RECT g_rcAuto2RunPath{0, 0, 0, 0};
RECT g_rcTitleRect{0, 0, 0, 0};
int g_nFontSize = 0;
COLORREF g_crPageText = 0;
COLORREF g_crTitleText = 0;

void ReadNaviSkinFile() { g_naviSkin.emplace(u"navi"); }

RECT SkinRect(const ConfFile& skin, LPCWSTR section) {
  const RECT none{0, 0, 0, 0};
  return skin.GetRect(section, u"rect", &none);
}

COLORREF SkinColour(const ConfFile& skin, LPCWSTR prefix, int redDefault, int* red) {
  const CString key(prefix);
  *red = skin.GetInt(u"font", key + u"r", redDefault);
  // Missing green and blue repeat the red: with "r" alone at 300, all three are 300 and the colour
  // is 44, 44, 44.
  const int green = skin.GetInt(u"font", key + u"g", *red);
  const int blue = skin.GetInt(u"font", key + u"b", *red);
  // The low byte of each is the component taken modulo 256, negative values included.
  return RGB(static_cast<BYTE>(*red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
}

int SkinSpan(LONG from, LONG to) {
  // Subtracting in 64 bits keeps the difference exact: from -2000000000 to 2000000000 is
  // 4000000000, which the clamp brings down to 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{to} - from, INT32_MIN, INT32_MAX));
}

void LoadNaviSkin() {
  if (!g_naviSkin) ReadNaviSkinFile();
  const ConfFile& skin = *g_naviSkin;
  g_rcBrowsePath = SkinRect(skin, u"browse_path");
  g_rcAutoRunPath = SkinRect(skin, u"auto_run_path");
  g_rcNaviBackRect = SkinRect(skin, u"navi_back_rect");
  g_rcNaviPath = SkinRect(skin, u"navi_path");
  g_rcBrowseText = SkinRect(skin, u"browse_text");
  g_rcAuto1RunPath = SkinRect(skin, u"auto1_run_path");
  g_rcAuto2RunPath = SkinRect(skin, u"auto2_run_path");
  g_rcTitleRect = SkinRect(skin, u"title_rect");
  g_nFontSize = skin.GetInt(u"font", u"fontsize", 0);
  int pageRed = 0, titleRed = 0;
  g_crPageText = SkinColour(skin, u"page_", 0, &pageRed);
  // The title's red falls back to the page's, so the page colour has to be read first.
  g_crTitleText = SkinColour(skin, u"title_", pageRed, &titleRed);
}
