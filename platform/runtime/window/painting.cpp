// Invalid regions, WM_PAINT and the device contexts of windows.
#include <ce/gdi.h>
#include <ce/window.h>

#include <cstring>

#include "gdi/screen_target.h"
#include "window/message_queue.h"
#include "window/server_link.h"
#include "window/visible_area.h"
#include "window/window_record.h"

using namespace ce::win;

namespace {

// A DC of the window limited to `clip` (screen coordinates). An empty clip draws nothing.
HDC ScreenDC(const Window& w, const ce::gdi::Region& clip) {
  // The target names the top-level window even for a child, while the origin is the child's own
  // corner, so drawing at (0, 0) lands there.
  ce::gdi::ScreenTarget target;
  target.window = IdOf(TopLevelOf(w.hwnd));
  target.origin = POINT{w.rect.left, w.rect.top};
  target.clip = clip.rects();
  // One rectangle of no area keeps an empty clip a clip, instead of passing a list with nothing in
  // it.
  if (target.clip.empty()) target.clip.push_back(RECT{0, 0, 0, 0});
  return ce::gdi::CreateScreenDC(target);
}

// Windows have no frame here: the client area is the whole window, starting at (0, 0).
RECT ClientOf(const Window& w) { return RECT{0, 0, w.width(), w.height()}; }

// Paints a window before its children, and skips the whole branch when the window is not shown.
void PaintTree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !ShownOnScreen(*w)) return;
  if (!w->update.empty()) CallProc(hwnd, WM_PAINT, 0, 0);
  // The window procedure may have destroyed the window, so the old pointer must not be used.
  w = Find(hwnd);
  if (!w) return;
  // A copy, because painting a child can change the list; a child gone by then is dropped by its
  // own Find.
  std::vector<HWND> children = w->children;
  for (HWND child : children) PaintTree(child);
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) {
    // All windows, or a window of another program: the server hands it on.
    devsim::protocol::WindowInvalidate request{IdOf(hwnd), {}};
    if (rect && hwnd) {
      RECT screen;
      // The server takes screen coordinates, so the rectangle is moved by the window's corner.
      // With no window given, the rectangle is ignored.
      if (!GetWindowRect(hwnd, &screen)) return FALSE;
      request.rects.push_back({rect->left + screen.left, rect->top + screen.top, rect->right + screen.left,
                               rect->bottom + screen.top});
    }
    if (Link()) return Request(request) ? TRUE : FALSE;
    if (hwnd) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    for (HWND top : TopLevels()) InvalidateRect(top, nullptr, erase);
    return TRUE;
  }
  RECT client = ClientOf(*w);
  RECT r = rect ? *rect : client;
  // Only the part inside the client area counts: in a 100 by 50 window, (80, 40, 120, 60) adds
  // (80, 40, 100, 50).
  ce::gdi::Region part = ce::gdi::Region::Combine(ce::gdi::Region(r), ce::gdi::Region(client), RGN_AND);
  w->update = ce::gdi::Region::Combine(w->update, part, RGN_OR);
  // A request to erase stays until painting or full validation; a later call without erase does
  // not take it back.
  if (erase) w->erase = true;
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = Find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (rect) {
    w->update = ce::gdi::Region::Combine(w->update, ce::gdi::Region(*rect), RGN_DIFF);
  } else {
    w->update = ce::gdi::Region{};
  }
  // While some part is still invalid, its background still has to be erased.
  if (w->update.empty()) w->erase = false;
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  if (!Find(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  PaintTree(hwnd);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  Window* w = Find(hwnd);
  if (!w || !paint) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  std::memset(paint, 0, sizeof *paint);
  // Region and erase flag are taken and cleared before the procedure is called, so whatever is
  // invalidated during painting is kept for the next WM_PAINT.
  ce::gdi::Region update = ce::gdi::Region::Combine(w->update, ce::gdi::Region(ClientOf(*w)), RGN_AND);
  bool erase = w->erase;
  w->update = ce::gdi::Region{};
  w->erase = false;
  if (!update.empty()) paint->rcPaint = update.Bounds();
  // rcPaint is in client coordinates, the clip in screen ones. For a window at (30, 40), an update
  // of (0, 0, 10, 10) is clipped to (30, 40, 40, 50).
  update.Offset(w->rect.left, w->rect.top);
  HDC dc = ScreenDC(*w, ce::gdi::Region::Combine(VisibleArea(*w), update, RGN_AND));
  paint->hdc = dc;
  paint->fErase = FALSE;
  // fErase tells the caller to erase the background itself, which is so when the procedure
  // answered 0. The window record is not touched after this call.
  if (erase) paint->fErase = CallProc(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0 ? TRUE : FALSE;
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (!paint || !paint->hdc) return FALSE;
  ce::gdi::DeleteScreenDC(paint->hdc);
  // Counted after the DC is gone, when the drawing is finished.
  ScreenChanged();
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  // The first call sets up the screen, which must happen before a DC is made on it.
  Link();
  if (!hwnd) return ce::gdi::GetScreenDC();
  Window* w = Find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return ScreenDC(*w, VisibleArea(*w));
}

// With no frame, the window's DC and the client area's are the same.
HDC GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

int ReleaseDC(HWND, HDC dc) {
  int released = ce::gdi::ReleaseScreenDC(dc);
  if (released) ScreenChanged();
  return released;
}
