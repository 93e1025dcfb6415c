/*
 * Copies a rectangle of a picture to the same coordinates of a device context or a window; the
 * window path composes in a temporary bitmap and frees its GDI objects before returning.
 */
#include "usual/window_blit.h"

#include <ce/window.h>
#include <shared/picture.h>
#include <shared/rect_math.h>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;

}  // namespace

int RectWidth(const RECT& rect) { return ClampedSpan(rect.left, rect.right); }
int RectHeight(const RECT& rect) { return ClampedSpan(rect.top, rect.bottom); }

void BlitSkinRect(HDC dc, HBITMAP picture, const RECT& rect) {
  BlitRect(dc, picture, rect.left, rect.top, rect.right, rect.bottom);
}

void BlitRectToWindow(HWND window, const RECT* rect, HBITMAP picture) {
  if (window == nullptr || rect == nullptr || picture == nullptr) return;
  HDC windowDc = GetDC(window);
  if (windowDc == nullptr) return;
  HDC staging = CreateCompatibleDC(windowDc);
  HDC pictureDc = CreateCompatibleDC(windowDc);
  // Made from the window's context, since a new memory context holds a monochrome bitmap and would
  // give a monochrome copy.
  HBITMAP screen = CreateCompatibleBitmap(windowDc, kScreenWidth, kScreenHeight);
  if (staging != nullptr && pictureDc != nullptr && screen != nullptr) {
    HGDIOBJ oldScreen = SelectObject(staging, screen);
    HGDIOBJ oldPicture = SelectObject(pictureDc, picture);
    const int width = RectWidth(*rect);
    const int height = RectHeight(*rect);
    BitBlt(staging, rect->left, rect->top, width, height, pictureDc, rect->left, rect->top, SRCCOPY);
    BitBlt(windowDc, rect->left, rect->top, width, height, staging, rect->left, rect->top, SRCCOPY);
    // The old objects go back first: a bitmap still selected into a context cannot be deleted, and
    // the caller's picture must be free for another context.
    SelectObject(staging, oldScreen);
    SelectObject(pictureDc, oldPicture);
  }
  if (screen != nullptr) DeleteObject(screen);
  if (pictureDc != nullptr) DeleteDC(pictureDc);
  if (staging != nullptr) DeleteDC(staging);
  ReleaseDC(window, windowDc);
}
