/*
 * Supplies pictures and caption ranges per page and builds the normal cache that page drawing and
 * painting copy from. Skins and captions are picked by shellState.currentPage, while the cache and
 * the title go by the page passed in, so callers pass the current page.
 */
#include "shell/page_render.h"

#include "shell/captions.h"
#include "shell/page_cache.h"
#include "shell/shell_state.h"

HBITMAP NormalPicture(int page) {
  if (page == PAGE_MAIN) return shellState.pictures.mainPicture;
  if (page == PAGE_SETTINGS) return shellState.pictures.settingsPicture;
  return nullptr;
}

HBITMAP PressedPicture(int page) {
  if (page == PAGE_MAIN) return shellState.pictures.mainPressedPicture;
  if (page == PAGE_SETTINGS) return shellState.pictures.settingsPressedPicture;
  return nullptr;
}

bool HasSkin(int page) { return page == PAGE_MAIN || page == PAGE_SETTINGS; }

bool CaptionCells(int page, int* first, int* last) {
  switch (page) {
    case PAGE_MAIN:
      *first = 0, *last = 5;
      return true;
    case PAGE_SETTINGS:
      *first = 10, *last = 16;
      return true;
    case PAGE_ASSISTANT:
      *first = 7, *last = 9;
      return true;
    // The outputs stay untouched here, so callers preset 0 and -1, a range without cells.
    default:
      return false;
  }
}

void PrepareNormalCache(HWND window, int page) {
  Page& p = PageTable[page];
  // Both tests are needed: a released cache keeps its renderedLanguage, and a live one may hold
  // captions in an earlier language.
  if (p.normalCache.dc != nullptr && p.renderedLanguage == shellState.currentLanguage) return;
  ReleasePageCache(p.normalCache);
  const int shown = shellState.currentPage;
  if (HasSkin(shown)) {
    RenderFullPage(window, p.normalCache, NormalPicture(shown));
    DrawPageTitle(shellState.currentLanguage, page);
    int first = 0, last = -1;
    CaptionCells(shown, &first, &last);
    DrawCellCaptions(first, last, p.normalCache.dc);
  }
  p.renderedLanguage = shellState.currentLanguage;
}

void CopyFromCache(HWND window, const PageCache& cache, const RECT& rect) {
  if (cache.dc == nullptr) return;
  const POINT origin{rect.left, rect.top};
  BlitRectToWindow(window, cache.dc, &rect, &origin);
}
