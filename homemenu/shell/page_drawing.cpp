/*
 * Puts a page or one cell on the window by way of page caches that live for a single operation.
 * DrawPage refreshes the current language first, since PrepareNormalCache draws the title and
 * captions for it; DrawCell takes the language as it was last set.
 */
#include "shell/page_drawing.h"

#include "shell/captions.h"
#include "shell/guard_texts.h"
#include "shell/languages.h"
#include "shell/page_cache.h"
#include "shell/page_render.h"
#include "shell/shell_state.h"

#include <shared/languages.h>

namespace {
constexpr RECT kScreen{0, 0, 800, 480};
}  // namespace

void DrawPage(HWND window, int page) {
  shellState.currentLanguage = GetLanguageIndex();
  if (shellState.currentLanguage == LANGUAGE_ENGLISH) {
    RestoreEnglishGuardTexts();
  } else if (shellState.currentLanguage >= 1 && shellState.currentLanguage <= LANGUAGE_CHINESE) {
    LoadLanguageCaptions(shellState.currentLanguage);
  }
  PrepareNormalCache(window, page);
  CopyFromCache(window, PageTable[page].normalCache, kScreen);
  ReleasePageCache(PageTable[page].normalCache);
}

void DrawCell(HWND window, int page, int cell) {
  Cell& c = CellTable[cell];
  Page& p = PageTable[page];
  const int shown = shellState.currentPage;
  // A look other than these two copies no background, and the cell gets just its captions.
  if (c.look == LOOK_PRESSED || c.look == LOOK_NORMAL) {
    const bool pressed = c.look == LOOK_PRESSED;
    PageCache& cache = pressed ? p.pressedCache : p.normalCache;
    // The pressed cache carries no title and no captions.
    if (cache.dc == nullptr || p.renderedLanguage != shellState.currentLanguage) {
      ReleasePageCache(cache);
      // Without a skin the cache stays empty, and CopyFromCache then leaves the window's pixels
      // alone.
      if (HasSkin(shown)) RenderFullPage(window, cache, pressed ? PressedPicture(shown) : NormalPicture(shown));
      p.renderedLanguage = shellState.currentLanguage;
    }
    CopyFromCache(window, cache, c.rect);
  }
  DrawCellCaptions(cell, cell, window);
  // No cache outlives a drawing operation.
  ReleasePageCache(p.pressedCache);
  ReleasePageCache(p.normalCache);
}
