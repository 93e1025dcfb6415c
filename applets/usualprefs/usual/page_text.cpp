/*
 * Draws the page's texts and redraws a single value after it changes. The two public text
 * functions differ only in font height and alignment and share DrawPageText. Labels and the
 * key-click text come from uiTexts, fixed to the starting language, while the language name
 * follows languageState. The window redraws first copy the normal picture over the old text, then
 * draw the new one.
 */
#include "usual/page_text.h"

#include <ce/window.h>
#include <ce/wstr.h>

#include "usual/usual_state.h"
#include "usual/window_blit.h"

// Entry 0 is a filler, as state 0 means no language and LanguageName does not look it up. The ids
// have gaps: state 8 gives id 8, state 9 gives 10, and state 12 gives 15.
const int LanguageNameIds[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15};

namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE.
constexpr UINT kLeftFormat = DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentredFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Creates and deletes a font on each call, so no font handle outlives the drawing.
void DrawPageText(HDC dc, const RECT& rect, LPCWSTR text, COLORREF colour, LONG height, UINT format) {
  LOGFONTW logFont{};
  logFont.lfHeight = height;
  logFont.lfWeight = FW_BOLD;
  logFont.lfCharSet = ANSI_CHARSET;
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_STROKE_PRECIS;
  logFont.lfQuality = DRAFT_QUALITY;
  logFont.lfPitchAndFamily = FF_MODERN;
  lstrcpynW(logFont.lfFaceName, u"Arial", LF_FACESIZE);
  HFONT font = CreateFontIndirectW(&logFont);
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  // DrawTextW takes a rectangle it may change, so it gets a copy of the caller's.
  RECT area = rect;
  DrawTextW(dc, text, lstrlenW(text), &area, format);
  // The font must be out of the context before it can be deleted.
  SelectObject(dc, previous);
  DeleteObject(font);
}

bool HasLanguage() { return usualState.languageState >= 1 && usualState.languageState <= 12; }
bool HasUiTexts() { return usualState.languageIndex >= 0 && usualState.languageIndex <= 11; }

}  // namespace

void DrawTextLeft(HDC dc, const RECT& rect, LPCWSTR text, COLORREF colour) {
  DrawPageText(dc, rect, text, colour, usualState.pageFontHeight, kLeftFormat);
}

void DrawTextCentered(HDC dc, const RECT& rect, LPCWSTR text, COLORREF colour) {
  DrawPageText(dc, rect, text, colour, usualState.pageScaleFontHeight, kCentredFormat);
}

void KeyClickText(WCHAR (&out)[KEY_CLICK_TEXT_UNITS]) {
  // Ends the string first, so a level other than 1 or 2 leaves an empty text and not an
  // uninitialised buffer.
  out[0] = 0;
  if (usualState.keyClickLevel == 1) lstrcpynW(out, usualState.uiTexts.Get(TEXT_KEY_CLICK_LOW), KEY_CLICK_TEXT_UNITS);
  if (usualState.keyClickLevel == 2) lstrcpynW(out, usualState.uiTexts.Get(TEXT_KEY_CLICK_HIGH), KEY_CLICK_TEXT_UNITS);
}

LPCWSTR LanguageName() {
  return HasLanguage() ? usualState.languageNames.Get(LanguageNameIds[usualState.languageState]) : u"";
}

void DrawKeyClickText(HWND window) {
  HDC dc = GetDC(window);
  // The text is drawn with a transparent background, so without this copy the old text would show
  // through the new one.
  BlitSkinRect(dc, usualState.normalPicture, usualState.key_volume_scale_rect);
  if (HasUiTexts()) {
    WCHAR text[KEY_CLICK_TEXT_UNITS];
    KeyClickText(text);
    DrawTextCentered(dc, usualState.key_volume_scale_rect, text, usualState.pageScaleColour);
  }
  ReleaseDC(window, dc);
}

void DrawLanguageName(HWND window) {
  HDC dc = GetDC(window);
  BlitSkinRect(dc, usualState.normalPicture, usualState.language_scale_rect);
  if (HasLanguage()) DrawTextCentered(dc, usualState.language_scale_rect, LanguageName(), usualState.pageScaleColour);
  ReleaseDC(window, dc);
}
