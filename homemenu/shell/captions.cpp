/*
 * Draws cell captions and page titles as centred single lines on a transparent background, so the
 * page picture stays visible behind the letters. Every path ends in one helper that makes a font
 * for the text's charset, draws with it and deletes it. Cell captions take language, colour and
 * font height from shellState; a title takes its language from the caller and goes into the page's
 * normal cache, not to the window. A language for which no charset is found gets no text.
 */
#include "shell/captions.h"

#include <ce/gdi.h>
#include <ce/wstr.h>

#include "shell/caption_layout.h"
#include "shell/page_table.h"
#include "shell/shell_state.h"

#include <shared/rect_math.h>

namespace {

// A font is made for every caption and deleted right after it.
void DrawInFont(HDC dc, RECT rect, const WCHAR* text, COLORREF colour, BYTE charset) {
  LOGFONTW font{};
  font.lfHeight = shellState.captionFontHeight;
  font.lfWidth = 0;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = charset;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_STROKE_PRECIS;
  font.lfQuality = DRAFT_QUALITY;
  font.lfPitchAndFamily = FF_MODERN;
  lstrcpyW(font.lfFaceName, u"Arial");
  HFONT created = CreateFontIndirectW(&font);
  HGDIOBJ previous = SelectObject(dc, created);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The earlier font goes back first, because a font must not be deleted while it is still
  // selected into a DC.
  SelectObject(dc, previous);
  DeleteObject(created);
}

// Both ends are drawn: 0 to 5 gives six captions. target decides where the text goes, so the
// window and DC versions share one lookup of rectangle, text and charset.
template <typename Target>
void DrawCaptions(int first, int last, Target target) {
  for (int cell = first; cell <= last; ++cell) {
    BYTE charset = 0;
    if (!LanguageCharset(shellState.currentLanguage, &charset)) continue;
    const RECT r = CellCaptionRect(cell);
    const WCHAR* text = CellCaptionText(cell, shellState.currentLanguage);
    target(r, text, charset);
  }
}

}  // namespace

void DrawCaptionToWindow(HWND window, int left, int top, int right, int bottom, const WCHAR* text,
                         COLORREF colour, BYTE charset) {
  HDC dc = GetDC(window);
  // Text is centred in what remains below the moved top: with top 100, bottom 200 and the 20-pixel
  // offset its middle lies at 160, not 150.
  DrawInFont(dc, RECT{left, ClampedOffset(top, CAPTION_TOP_OFFSET), right, bottom}, text, colour, charset);
  ReleaseDC(window, dc);
}

void DrawCaptionToDc(HDC dc, int left, int top, int right, int bottom, const WCHAR* text, COLORREF colour,
                     BYTE charset) {
  DrawInFont(dc, RECT{left, ClampedOffset(top, CAPTION_TOP_OFFSET), right, bottom}, text, colour, charset);
}

void DrawTextCentered(HDC dc, int left, int top, int right, int bottom, const WCHAR* text, COLORREF colour,
                      BYTE charset) {
  DrawInFont(dc, RECT{left, top, right, bottom}, text, colour, charset);
}

void DrawCellCaptions(int first, int last, HWND window) {
  DrawCaptions(first, last, [window](const RECT& r, const WCHAR* text, BYTE charset) {
    DrawCaptionToWindow(window, r.left, r.top, r.right, r.bottom, text, shellState.captionColour, charset);
  });
}

void DrawCellCaptions(int first, int last, HDC dc) {
  DrawCaptions(first, last, [dc](const RECT& r, const WCHAR* text, BYTE charset) {
    DrawCaptionToDc(dc, r.left, r.top, r.right, r.bottom, text, shellState.captionColour, charset);
  });
}

void DrawPageTitle(int language, int page) {
  BYTE charset = 0;
  if (!LanguageCharset(language, &charset)) return;
  const Page& p = PageTable[page];
  DrawTextCentered(p.normalCache.dc, p.titleRect.left, p.titleRect.top, p.titleRect.right, p.titleRect.bottom,
                   PageTitleText(page, language), shellState.captionColour, charset);
}
