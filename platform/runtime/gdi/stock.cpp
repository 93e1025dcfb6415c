/*
 * Builds the stock brushes, pens and fonts and serves them by number. The first GetStockObject
 * call fills one table, and later calls just index it, so a number gives the same handle each
 * time. Every object is marked as stock before AddObject takes ownership of it.
 */
#include "gdi/stock.h"

#include "gdi/font_object.h"
#include "gdi/pen_brush.h"

#include <array>
#include <memory>

namespace ce::gdi {

LOGFONTW SystemLogFont() {
  LOGFONTW lf{};
  // A negative height asks for the height of the characters rather than of the whole cell.
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  const char16_t face[] = u"System";
  // The array's size counts the closing zero, so seven elements are copied for the six letters.
  for (std::size_t i = 0; i < sizeof face / sizeof face[0]; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

namespace {

HGDIOBJ MakeBrush(bool null, COLORREF colour) {
  auto brush = std::make_unique<BrushObject>();
  brush->stock = true;
  brush->null = null;
  brush->colour = colour;
  return AddObject(std::move(brush));
}

HGDIOBJ MakePen(int style, COLORREF colour) {
  auto pen = std::make_unique<PenObject>();
  pen->stock = true;
  pen->style = style;
  pen->colour = colour;
  return AddObject(std::move(pen));
}

HGDIOBJ MakeFont() {
  auto font = std::make_unique<FontObject>();
  font->stock = true;
  font->logfont = SystemLogFont();
  return AddObject(std::move(font));
}

std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> MakeStock() {
  // Numbers that get no object below stay null, and GetStockObject refuses them like those out of
  // range.
  std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> s{};
  s[WHITE_BRUSH] = MakeBrush(false, RGB(255, 255, 255));
  s[LTGRAY_BRUSH] = MakeBrush(false, RGB(192, 192, 192));
  s[GRAY_BRUSH] = MakeBrush(false, RGB(128, 128, 128));
  s[DKGRAY_BRUSH] = MakeBrush(false, RGB(64, 64, 64));
  s[BLACK_BRUSH] = MakeBrush(false, RGB(0, 0, 0));
  s[NULL_BRUSH] = MakeBrush(true, 0);
  s[WHITE_PEN] = MakePen(PS_SOLID, RGB(255, 255, 255));
  s[BLACK_PEN] = MakePen(PS_SOLID, RGB(0, 0, 0));
  s[NULL_PEN] = MakePen(PS_NULL, 0);
  s[SYSTEM_FONT] = MakeFont();
  s[DEFAULT_GUI_FONT] = MakeFont();
  return s;
}

}  // namespace

}  // namespace ce::gdi

HGDIOBJ GetStockObject(int which) {
  static const auto stock = ce::gdi::MakeStock();
  if (which < 0 || which >= static_cast<int>(stock.size()) || !stock[which]) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return stock[which];
}
