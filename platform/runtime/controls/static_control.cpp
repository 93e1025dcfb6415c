// "STATIC": a text (left, centred or right, wrapped at spaces) or, with SS_BITMAP, a bitmap
// drawn at its own size. The parent's WM_CTLCOLORSTATIC gives the background and colours.
#include <ce/controls.h>

#include "controls/classic_look.h"
#include "controls/control_state.h"
#include "controls/notify.h"
#include "controls/procedures.h"
#include "controls/text_and_font.h"

namespace ce::controls {
namespace {

struct Static {
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  HBITMAP loaded = nullptr;  // the picture its title named, the control's own to delete
};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }
bool IsBitmap(HWND hwnd) { return (StyleOf(hwnd) & SS_TYPEMASK) == SS_BITMAP; }

UINT TextFormat(DWORD style) {
  UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
  if (style & SS_CENTERIMAGE) format |= DT_SINGLELINE | DT_VCENTER;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: return format | DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT: return format | DT_RIGHT | DT_WORDBREAK;
    case SS_SIMPLE: return format | DT_LEFT | DT_SINGLELINE;
    case SS_LEFTNOWORDWRAP: return format | DT_LEFT;
    default: return format | DT_LEFT | DT_WORDBREAK;
  }
}

bool BitmapSize(HBITMAP bitmap, SIZE* size) {
  BITMAP info{};
  if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return false;
  *size = SIZE{info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
  return true;
}

// The control takes the bitmap's size, keeping its top-left corner (its centre with
// SS_CENTERIMAGE).
void FitToBitmap(HWND hwnd, HBITMAP bitmap) {
  SIZE size;
  if (!BitmapSize(bitmap, &size)) return;
  RECT r;
  GetWindowRect(hwnd, &r);
  POINT at{r.left, r.top};
  if (StyleOf(hwnd) & SS_CENTERIMAGE) {
    at.x = (r.left + r.right - size.cx) / 2;
    at.y = (r.top + r.bottom - size.cy) / 2;
  }
  if (HWND parent = ParentOf(hwnd)) ScreenToClient(parent, &at);
  SetWindowPos(hwnd, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void DrawBitmap(HDC dc, HBITMAP bitmap) {
  SIZE size;
  if (!BitmapSize(bitmap, &size)) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  // A bitmap the program holds in a DC of its own cannot be drawn from here.
  if (old) {
    BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
  }
  DeleteDC(source);
}

void Paint(HWND hwnd, const Static& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  HBRUSH brush = ControlColours(hwnd, WM_CTLCOLORSTATIC, dc);
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, brush);
  if (IsBitmap(hwnd)) {
    DrawBitmap(dc, s.bitmap);
  } else {
    std::u16string text = WindowTextOf(hwnd);
    int length = static_cast<int>(text.size());
    HGDIOBJ old = SelectObject(dc, FontOrSystem(s.font));
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), length, &client, TextFormat(StyleOf(hwnd)));
    SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

// A bitmap static made with a title names its picture among the program's resources (an
// ordinal reaches it as 0xFFFF and the id).
void LoadTitlePicture(HWND hwnd, Static& s, const CREATESTRUCTW* cs) {
  if (!cs || !cs->lpszName || !cs->lpszName[0] || !IsBitmap(hwnd)) return;
  LPCWSTR name = cs->lpszName[0] == 0xFFFF ? MAKEINTRESOURCEW(cs->lpszName[1]) : cs->lpszName;
  s.loaded = LoadBitmapW(cs->hInstance, name);
  if (!s.loaded) return;
  s.bitmap = s.loaded;
  FitToBitmap(hwnd, s.bitmap);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& table = States<Static>();
  if (message == WM_CREATE) {
    LoadTitlePicture(hwnd, *table.Make(hwnd), reinterpret_cast<const CREATESTRUCTW*>(lparam));
    return 0;
  }
  std::shared_ptr<Static> s = table.Find(hwnd);
  if (!s) return DefWindowProcW(hwnd, message, wparam, lparam);
  LRESULT result = 0;
  if (TextAndFontMessage(hwnd, &s->font, message, wparam, lparam, &result)) return result;
  switch (message) {
    case WM_DESTROY:
      // A picture handed back by STM_SETIMAGE is the program's now.
      if (s->loaded && s->loaded == s->bitmap) DeleteObject(s->loaded);
      table.Drop(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_LBUTTONDOWN:
      if (StyleOf(hwnd) & SS_NOTIFY) NotifyCommand(hwnd, STN_CLICKED);
      return 0;
    case STM_SETIMAGE: {
      if (wparam != IMAGE_BITMAP || !IsBitmap(hwnd)) return 0;
      HBITMAP before = s->bitmap;
      s->bitmap = reinterpret_cast<HBITMAP>(lparam);
      FitToBitmap(hwnd, s->bitmap);
      InvalidateRect(hwnd, nullptr, FALSE);
      return reinterpret_cast<LRESULT>(before);
    }
    case STM_GETIMAGE:
      return wparam == IMAGE_BITMAP && IsBitmap(hwnd) ? reinterpret_cast<LRESULT>(s->bitmap) : 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace ce::controls
