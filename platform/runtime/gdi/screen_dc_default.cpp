// GetDC and ReleaseDC until the window system links its own: these answer for the whole
// screen only. They are weak, so the window system's definitions take their place.
#include <ce/gdi.h>

#include "gdi/screen_target.h"

__attribute__((weak)) HDC GetDC(HWND window) {
  if (window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return ce::gdi::GetScreenDC();
}

__attribute__((weak)) int ReleaseDC(HWND window, HDC dc) {
  (void)window;
  return ce::gdi::ReleaseScreenDC(dc);
}
