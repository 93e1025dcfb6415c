// The platform's classic look, shared by every control: system colours, 3-D edges, the
// borders a window's styles ask for, the dotted focus frame, arrow glyphs, and the colours and
// font a control draws with.
#pragma once

#include <ce/gdi.h>
#include <ce/window.h>

#include <string>

namespace ce::controls {

// The width of a vertical scroll bar and of a combo box's arrow button.
constexpr int kScrollBarWidth = 16;

void FillColour(HDC dc, const RECT& rect, COLORREF colour);
// Light on the top and left, dark on the bottom and right, one pixel wide.
void DrawBevel(HDC dc, const RECT& rect, COLORREF top_left, COLORREF bottom_right);
void DrawFrame(HDC dc, const RECT& rect, COLORREF colour);
// Two-pixel edges: a raised button and a sunken field.
void DrawRaisedEdge(HDC dc, const RECT& rect);
void DrawSunkenEdge(HDC dc, const RECT& rect);

// The border WS_BORDER (one dark pixel), WS_EX_CLIENTEDGE (a sunken edge) or
// WS_EX_STATICEDGE (one sunken pixel) gives, drawn inside the window; the rest of the client.
RECT InsideBorder(HWND hwnd);
RECT DrawBorder(HWND hwnd, HDC dc);

// A dotted frame that inverts what lies under it.
void DrawFocusFrame(HDC dc, const RECT& rect);
// A solid triangle centred in `rect`, pointing down or up.
void DrawArrow(HDC dc, const RECT& rect, bool down, COLORREF colour);

// Asks the control's parent for its colours (WM_CTLCOLOR*), falling back on the system's
// when the parent gives no brush; the DC then holds the text and background colours.
HBRUSH ControlColours(HWND control, UINT message, HDC dc);
// The same, asking `parent` (which may be none) about `control`.
HBRUSH ParentColours(HWND parent, HWND control, UINT message, HDC dc);

// The font a control draws with: the one given by WM_SETFONT, else the system font.
HFONT FontOrSystem(HFONT font);

// A memory DC holding a font, to measure text outside painting.
class MeasureDc {
 public:
  explicit MeasureDc(HFONT font);
  ~MeasureDc();
  MeasureDc(const MeasureDc&) = delete;
  MeasureDc& operator=(const MeasureDc&) = delete;
  HDC dc() const { return dc_; }
  int LineHeight() const;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// The window's whole text.
std::u16string WindowTextOf(HWND hwnd);

// The height of a line of text in the DC's font.
int LineHeightOf(HDC dc);
int TextWidth(HDC dc, const WCHAR* text, int length);

}  // namespace ce::controls
