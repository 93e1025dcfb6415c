// Dialog units: the base units of a font, as the platform computes them.
#include <ce/dialog.h>
#include <ce/gdi.h>

#include "dialog/dialog_record.h"

namespace ce::dlg {

BaseUnits UnitsOf(HFONT font) {
  static const WCHAR kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  SIZE extent{};
  TEXTMETRICW metrics{};
  BaseUnits units;
  // If either measurement fails the units stay 0, and MapRect then turns every coordinate into 0.
  if (GetTextExtentPoint32W(dc, kLetters, 52, &extent) && GetTextMetricsW(dc, &metrics)) {
    // The average width of the 52 letters, rounded: an extent of 390 gives 390 / 26 = 15, then (15
    // + 1) / 2 = 8.
    units.x = (extent.cx / 26 + 1) / 2;
    units.y = metrics.tmHeight;
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return units;
}

RECT MapRect(const RECT& dlu, const BaseUnits& units) {
  // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
  // MulDiv rounds: 10 units at width 7 are 17.5, so 18 pixels.
  return RECT{MulDiv(dlu.left, units.x, 4), MulDiv(dlu.top, units.y, 8), MulDiv(dlu.right, units.x, 4),
              MulDiv(dlu.bottom, units.y, 8)};
}

}  // namespace ce::dlg

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  ce::dlg::Dialog* d = ce::dlg::FindDialog(dialog);
  if (!d || !rect) {
    SetLastError(d ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  *rect = ce::dlg::MapRect(*rect, d->units);
  return TRUE;
}

LONG GetDialogBaseUnits() {
  // Measured on the first call only, then kept for the life of the program.
  static const ce::dlg::BaseUnits units = ce::dlg::UnitsOf(nullptr);
  return MAKELONG(static_cast<WORD>(units.x), static_cast<WORD>(units.y));
}
