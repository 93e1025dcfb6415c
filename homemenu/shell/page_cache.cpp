/*
 * Renders a picture into a memory bitmap and copies rectangles from there to the window. A render
 * leaves the new bitmap selected in its memory DC and hands back the bitmap it displaced; the free
 * needs all three handles to undo this. A cache has to be released before it is rendered again,
 * because a render overwrites the handles without looking at them.
 */
#include "shell/page_cache.h"

#include <ce/gdi.h>
#include <shared/picture.h>

namespace {
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;
}  // namespace

int RenderPageCache(HWND window, HBITMAP* bitmap, HBITMAP* replacedBitmap, HDC* dc, int left, int top, int right,
                    int bottom, HBITMAP picture) {
  HDC windowDc = GetDC(window);
  *dc = CreateCompatibleDC(windowDc);
  *bitmap = CreateCompatibleBitmap(windowDc, right - left, bottom - top);
  *replacedBitmap = static_cast<HBITMAP>(SelectObject(*dc, *bitmap));
  BlitRect(*dc, picture, left, top, right, bottom);
  ReleaseDC(window, windowDc);
  return 0;
}

int FreePageCache(HBITMAP* bitmap, HBITMAP* replacedBitmap, HDC* dc) {
  NKDbgPrintfW(u"UnLoadDC START!\r\n");
  // A bitmap still selected into a DC cannot be deleted, so the displaced one goes back in first.
  SelectObject(*dc, *replacedBitmap);
  DeleteDC(*dc);
  DeleteObject(*bitmap);
  *dc = nullptr;
  *replacedBitmap = nullptr;
  *bitmap = nullptr;
  return 0;
}

int BlitRectToWindow(HWND window, HDC source, const RECT* destination, const POINT* sourceOrigin) {
  HDC windowDc = GetDC(window);
  BitBlt(windowDc, destination->left, destination->top, destination->right - destination->left,
         destination->bottom - destination->top, source, sourceOrigin->x, sourceOrigin->y, SRCCOPY);
  ReleaseDC(window, windowDc);
  return 0;
}

void RenderFullPage(HWND window, PageCache& cache, HBITMAP picture) {
  RenderPageCache(window, &cache.bitmap, &cache.replacedBitmap, &cache.dc, 0, 0, kScreenWidth, kScreenHeight,
                  picture);
}

void ReleasePageCache(PageCache& cache) {
  if (cache.dc != nullptr) FreePageCache(&cache.bitmap, &cache.replacedBitmap, &cache.dc);
}
