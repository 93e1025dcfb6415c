/*
 * Works out a caption's rectangle, character set and text from the cell and page tables. Language
 * 0 reads the English column, while 1 to 11 share one other column that ApplyLanguageTexts
 * refills. The cell and page numbers index the tables directly, so callers must pass valid ones.
 */
#include "shell/caption_layout.h"

#include "shell/caption_offsets.h"
#include "shell/cell_table.h"
#include "shell/page_table.h"

#include <shared/rect_math.h>

RECT CellCaptionRect(int cell) {
  const RECT& r = CellTable[cell].rect;
  RECT caption{ClampedOffset(r.left, -20), ClampedOffset(r.top, 65), ClampedOffset(r.right, 20),
               ClampedOffset(r.bottom, 65)};
  if (cell == 3 || cell == 11) {
    // Top and bottom both become -20, which leaves no height; right keeps its value.
    caption.left = -20;
    caption.top = -20;
    caption.bottom = -20;
  }
  return caption;
}

bool LanguageCharset(int language, BYTE* charset) {
  // On false, *charset is left unwritten.
  if (language < LANGUAGE_ENGLISH || language > LANGUAGE_CHINESE) return false;
  *charset = language >= LANGUAGE_TCHINESE ? CHARSET_GB2312 : CHARSET_ANSI;
  return true;
}

const WCHAR* CellCaptionText(int cell, int language) {
  if (language == LANGUAGE_ENGLISH) return CellTable[cell].captionEn;
  if (language > LANGUAGE_ENGLISH && language <= LANGUAGE_CHINESE) return CellTable[cell].captionAlt;
  return nullptr;
}

const WCHAR* PageTitleText(int page, int language) {
  if (language == LANGUAGE_ENGLISH) return PageTable[page].titleEn;
  if (language > LANGUAGE_ENGLISH && language <= LANGUAGE_CHINESE) return PageTable[page].titleAlt;
  return nullptr;
}
