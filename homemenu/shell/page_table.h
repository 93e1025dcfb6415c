// The menu pages: their pictures, title texts and the page caches drawing renders into.
#pragma once

#include <ce/base.h>

#include "shell/cell_table.h"

constexpr int PAGE_MAIN = 0;
constexpr int PAGE_SETTINGS = 1;
constexpr int PAGE_ASSISTANT = 2;
constexpr int PAGE_COUNT = 5;

// One page rendered into memory; present while dc is not NULL.
struct PageCache {
  HBITMAP bitmap;
  HBITMAP replacedBitmap;
  HDC dc;
};

struct Page {
  std::int32_t id;
  const WCHAR* picturePath;
  const WCHAR* pressedPicturePath;
  PageCache normalCache;
  PageCache pressedCache;
  std::int32_t renderedLanguage;  // the language the caches were drawn for
  RECT titleRect;
  WCHAR titleEn[CAPTION_UNITS];
  WCHAR titleAlt[CAPTION_UNITS];
  WCHAR titleZh[CAPTION_UNITS];
};

extern Page PageTable[PAGE_COUNT];
