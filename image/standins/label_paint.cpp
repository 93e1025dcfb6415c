#include "label_paint.h"

#include <ce/gdi.h>

#include "close_spot.h"
#include "standin_window.h"

namespace standin {
namespace {

constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr COLORREF kBoxFill = RGB(255, 255, 255);
constexpr COLORREF kBoxInk = RGB(0, 0, 0);
constexpr RECT kLabelBand{0, 130, 800, 250};
constexpr RECT kDetailBand{0, 270, 800, 330};

// Null or empty text draws nothing. The negative height asks for the character height without
// internal leading.
void DrawLine(HDC dc, LPCWSTR text, RECT band, int height, int weight) {
  if (!text || !*text) return;
  HFONT font = CreateFontW(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, u"Arial");
  HGDIOBJ old = SelectObject(dc, font);
  DrawTextW(dc, text, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The old font goes back first, since an object must not be deleted while a device context has
  // it selected.
  SelectObject(dc, old);
  DeleteObject(font);
}

void DrawCloseBox(HDC dc) {
  HPEN pen = CreatePen(PS_SOLID, 4, kBoxInk);
  HBRUSH fill = CreateSolidBrush(kBoxFill);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, fill);
  const RECT& b = kCloseBox;
  Rectangle(dc, b.left, b.top, b.right, b.bottom);
  // With the box at 720, 16 to 784, 80, the cross spans 736, 32 to 768, 64.
  constexpr int kInset = 16;
  MoveToEx(dc, b.left + kInset, b.top + kInset, nullptr);
  LineTo(dc, b.right - kInset, b.bottom - kInset);
  MoveToEx(dc, b.right - kInset, b.top + kInset, nullptr);
  LineTo(dc, b.left + kInset, b.bottom - kInset);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(fill);
  DeleteObject(pen);
}

}  // namespace

void PaintStandin(HDC dc, const RECT& client, const Standin& standin) {
  HBRUSH background = CreateSolidBrush(standin.background);
  FillRect(dc, &client, background);
  DeleteObject(background);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kTextColour);
  DrawLine(dc, standin.label, kLabelBand, 80, FW_BOLD);
  DrawLine(dc, standin.detail, kDetailBand, 32, FW_NORMAL);
  DrawCloseBox(dc);
}

}  // namespace standin
