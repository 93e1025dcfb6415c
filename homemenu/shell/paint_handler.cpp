#include <ce/gdi.h>
#include <ce/window.h>
#include <shared/languages.h>

#include "shell/captions.h"
#include "shell/languages.h"
#include "shell/page_drawing.h"
#include "shell/page_render.h"
#include "shell/shell_state.h"

LRESULT OnPaint(HWND window, UINT, WPARAM, LPARAM) {
  // Other programs may have shown the task bar again.
  if (HWND taskBar = FindWindowW(u"HHTaskBar", nullptr)) ShowWindow(taskBar, SW_HIDE);

  shellState.currentLanguage = GetLanguageIndex();
  if (shellState.currentLanguage >= 1 && shellState.currentLanguage <= LANGUAGE_CHINESE) {
    LoadLanguageCaptions(shellState.currentLanguage);
  }

  PAINTSTRUCT paint;
  HDC paintDc = BeginPaint(window, &paint);
  const int page = shellState.currentPage;
  PrepareNormalCache(window, page);
  if (PageTable[page].normalCache.dc != nullptr) {
    BitBlt(paintDc, 0, 0, 800, 480, PageTable[page].normalCache.dc, 0, 0, SRCCOPY);
  }
  shellState.lastPaintedLanguage = shellState.currentLanguage;

  // A paint ends the tracking of a pen that is still down.
  CellTable[shellState.focusCell].look = LOOK_PRESSED;
  shellState.trackingSuspended = 1;
  DrawCell(window, page, shellState.focusCell);  // also releases the page's caches

  int first = 0, last = -1;
  if (CaptionCells(page, &first, &last)) DrawCellCaptions(first, last, window);
  EndPaint(window, &paint);
  return 0;
}
