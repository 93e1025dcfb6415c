/*
 * Turns the skin file's settings into the globals that painting and hit testing use. Rectangles
 * are read as edges, passed down a chain of fallbacks, and then stored as origin plus size;
 * BoxRect turns them back into edges for drawing. Colours go through a similar chain from red to
 * red. The helpers dereference g_editionSkin, so the file object must exist before they run, which
 * LoadEditionSkin ensures.
 */
#include "page/edition_skin.h"

#include <algorithm>
#include <cstdint>

std::optional<ConfFile> g_editionSkin;
RECT g_rcTitle{0, 0, 0, 0};
SkinBox g_boxWindow;
SkinBox g_boxRows;
SkinBox g_boxBack;
SkinBox g_boxReset;
int g_nFontSize = 0;
COLORREF g_crPageText = 0;
COLORREF g_crButtonUpText = 0;
COLORREF g_crButtonDownText = 0;

namespace {

RECT RectOf(LPCWSTR section, const RECT& fallback) { return g_editionSkin->GetRect(section, u"rect", &fallback); }

int FontInt(LPCWSTR key, int fallback) { return g_editionSkin->GetInt(u"font", key, fallback); }

// Each component modulo 256; a missing one repeats the component before it.
COLORREF FontColour(LPCWSTR r, LPCWSTR g, LPCWSTR b, int redFallback, int* red) {
  *red = FontInt(r, redFallback);
  const int green = FontInt(g, *red);
  // Blue falls back to the red, not the green: page_r=10 and page_g=20 without page_b give RGB(10,
  // 20, 10).
  const int blue = FontInt(b, *red);
  return RGB(static_cast<BYTE>(*red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
}

}  // namespace

int ClampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

SkinBox ToSkinBox(const RECT& rect) {
  // Subtracting in 64 bits avoids int overflow: left -2147483648 and right 2147483647 differ by
  // 4294967295, which is held to 2147483647.
  return SkinBox{rect.left, rect.top, ClampToInt(std::int64_t{rect.right} - rect.left),
                 ClampToInt(std::int64_t{rect.bottom} - rect.top)};
}

RECT BoxRect(const SkinBox& box) {
  return RECT{box.left, box.top, ClampToInt(std::int64_t{box.left} + box.width),
              ClampToInt(std::int64_t{box.top} + box.height)};
}

void ReadEditionSkinFile() { g_editionSkin.emplace(u"edition"); }

void LoadEditionSkin() {
  if (!g_editionSkin) ReadEditionSkinFile();
  const RECT none{0, 0, 0, 0};
  g_rcTitle = RectOf(u"title_rect", none);
  // The title stays out of the chain: a missing window becomes all zeros, not the title's
  // rectangle.
  const RECT window = RectOf(u"window_rect", none);
  const RECT rows = RectOf(u"row_show", window);
  const RECT back = RectOf(u"back", rows);
  const RECT reset = RectOf(u"reset", back);
  g_boxWindow = ToSkinBox(window);
  g_boxRows = ToSkinBox(rows);
  g_boxBack = ToSkinBox(back);
  g_boxReset = ToSkinBox(reset);

  g_nFontSize = FontInt(u"fontsize", 0);
  int pageRed = 0, upRed = 0, downRed = 0;
  g_crPageText = FontColour(u"page_r", u"page_g", u"page_b", 0, &pageRed);
  // The red handed on is the number as read, before the modulo: 300 is passed along as 300 and
  // shows as 44 in each colour.
  g_crButtonUpText = FontColour(u"button_up_r", u"button_up_g", u"button_up_b", pageRed, &upRed);
  g_crButtonDownText = FontColour(u"button_down_r", u"button_down_g", u"button_down_b", upRed, &downRed);
}
