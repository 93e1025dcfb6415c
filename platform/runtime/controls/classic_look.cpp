/*
 * Draws the borders, edges, arrows and focus marks of controls, and finds their colours, fonts and
 * text sizes. The drawing is layered: raised and sunken edges are two nested bevels, and a bevel
 * is four one-pixel fills. A control's border is measured by one function, so the area left inside
 * is the same whether the border is being drawn or only allowed for. No state is kept between
 * calls; only MeasureDc holds a device context, for as long as it lives.
 */
#include "controls/classic_look.h"

#include <algorithm>

#include "controls/notify.h"
#include "window/sys_colors.h"

namespace ce::controls {

void FillColour(HDC dc, const RECT& rect, COLORREF colour) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The bottom and right lines own the two shared corners: on a 10 x 10 rectangle the top and left
// lines stop after 9 pixels, the others run all 10.
void DrawBevel(HDC dc, const RECT& r, COLORREF top_left, COLORREF bottom_right) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  FillColour(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, top_left);
  FillColour(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, top_left);
  FillColour(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right);
  FillColour(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottom_right);
}

void DrawFrame(HDC dc, const RECT& r, COLORREF colour) { DrawBevel(dc, r, colour, colour); }

void DrawRaisedEdge(HDC dc, const RECT& r) {
  DrawBevel(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
  DrawBevel(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, GetSysColor(COLOR_3DLIGHT),
            GetSysColor(COLOR_BTNSHADOW));
}

void DrawSunkenEdge(HDC dc, const RECT& r) {
  DrawBevel(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  DrawBevel(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, GetSysColor(COLOR_3DDKSHADOW),
            GetSysColor(COLOR_3DLIGHT));
}

namespace {

// The client edge wins over the thinner borders, in the same order as DrawBorder tests them, so
// width and drawing agree.
int BorderWidth(HWND hwnd) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  DWORD exstyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
  if (exstyle & WS_EX_CLIENTEDGE) return 2;
  return (style & WS_BORDER) || (exstyle & WS_EX_STATICEDGE) ? 1 : 0;
}

// Never turns a rectangle inside out: one 3 wide shrunk by 2 ends up with no width, its right edge
// set to its left.
RECT Shrink(RECT r, int by) {
  r.left += by;
  r.top += by;
  r.right = std::max(r.left, r.right - by);
  r.bottom = std::max(r.top, r.bottom - by);
  return r;
}

}  // namespace

RECT InsideBorder(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return Shrink(client, BorderWidth(hwnd));
}

RECT DrawBorder(HWND hwnd, HDC dc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  DWORD exstyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
  if (exstyle & WS_EX_CLIENTEDGE) {
    DrawSunkenEdge(dc, client);
  } else if (exstyle & WS_EX_STATICEDGE) {
    DrawBevel(dc, client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  } else if (GetWindowLongW(hwnd, GWL_STYLE) & WS_BORDER) {
    DrawFrame(dc, client, GetSysColor(COLOR_WINDOWFRAME));
  }
  return Shrink(client, BorderWidth(hwnd));
}

void DrawFocusFrame(HDC dc, const RECT& r) {
  // In a single row or column the opposite edges coincide, and inverting a pixel twice would undo
  // it.
  if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
  // Every other pixel of the edge, on a checkerboard from the top-left corner.
  auto dot = [&](int x, int y) {
    // DSTINVERT uses only the destination, so no source DC is needed, and drawing the same frame
    // again removes it.
    if ((x - r.left + y - r.top) % 2 == 0) BitBlt(dc, x, y, 1, 1, nullptr, 0, 0, DSTINVERT);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  // The corners belong to the horizontal edges; a second inversion here would erase their dots.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

// Each row is 2 * half + 1 wide. In a 16 x 16 rectangle size is 4, so a down arrow has rows of 7,
// 5, 3 and 1 pixels, starting 6 below the top.
void DrawArrow(HDC dc, const RECT& r, bool down, COLORREF colour) {
  int w = r.right - r.left, h = r.bottom - r.top;
  int size = std::max(1, std::min(w / 2, h) / 2);  // rows of the triangle
  int cx = r.left + w / 2, top = r.top + (h - size) / 2;
  for (int row = 0; row < size; ++row) {
    int half = down ? size - 1 - row : row;
    FillColour(dc, RECT{cx - half - 1, top + row, cx + half, top + row + 1}, colour);
  }
}

HBRUSH ControlColours(HWND control, UINT message, HDC dc) {
  return ParentColours(ParentOf(control), control, message, dc);
}

// The parent may set up the DC and supply the brush; the default steps in when there is no parent
// or it returns none.
HBRUSH ParentColours(HWND parent, HWND control, UINT message, HDC dc) {
  HBRUSH brush = nullptr;
  if (parent) {
    brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  }
  if (!brush) brush = win::DefaultControlColour(message, dc);
  return brush;
}

HFONT FontOrSystem(HFONT font) { return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

// old_ needs dc_ to exist already; the order in which the class declares them decides that, not
// this list.
MeasureDc::MeasureDc(HFONT font) : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, FontOrSystem(font))) {}

MeasureDc::~MeasureDc() {
  // The font is deselected before the DC goes; it stays the caller's and is not deleted here.
  SelectObject(dc_, old_);
  DeleteDC(dc_);
}

int MeasureDc::LineHeight() const { return LineHeightOf(dc_); }

std::u16string WindowTextOf(HWND hwnd) {
  int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  // The extra character holds the terminator, and the resize then cuts the text to the count
  // actually copied.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return text;
}

int LineHeightOf(HDC dc) {
  TEXTMETRICW tm{};
  // The fallback keeps the height above zero even when the font cannot be measured.
  if (!GetTextMetricsW(dc, &tm) || tm.tmHeight <= 0) return 16;
  return tm.tmHeight;
}

int TextWidth(HDC dc, const WCHAR* text, int length) {
  // A length of -1 does not mean null-terminated here; it gives 0.
  if (length <= 0) return 0;
  SIZE size{};
  GetTextExtentPoint32W(dc, text, length, &size);
  return size.cx;
}

}  // namespace ce::controls
