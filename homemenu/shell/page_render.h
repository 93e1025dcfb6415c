// What the drawing operations share: the pictures of a page and its rendered normal cache.
#pragma once

#include <ce/base.h>

#include "shell/page_table.h"

HBITMAP NormalPicture(int page);
HBITMAP PressedPicture(int page);
// Only the main and the settings page have skins.
bool HasSkin(int page);

// The cells whose captions belong to a page; false for a page without any.
bool CaptionCells(int page, int* first, int* last);

// Renders the page's normal cache with its title and captions, unless one for the current
// language is present.
void PrepareNormalCache(HWND window, int page);

// Copies a rectangle of a cache to the same place on the window; nothing for an empty cache.
void CopyFromCache(HWND window, const PageCache& cache, const RECT& rect);
