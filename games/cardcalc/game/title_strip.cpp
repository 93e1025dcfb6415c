// The title strip across the top of the window, and its return arrow, which ends the game.
#include "game/cardcalc_dlg.h"
#include "game/resource_ids.h"

void CCardcalcDlg::OnPaint() {
  CPaintDC paint(this);
  CClientDC client(this);
  CDC memory;
  memory.CreateCompatibleDC(&paint);
  CBitmap strip;
  strip.LoadBitmap(IDB_TITLE_STRIP);
  if (CBitmap* before = memory.SelectObject(&strip)) {
    client.StretchBlt(-2, 0, 800, 30, &memory, 0, 0, 800, 30, SRCCOPY);
    memory.SelectObject(before);
  }
  memory.DeleteDC();
  strip.DeleteObject();
}

void CCardcalcDlg::OnLButtonUp(UINT, CPoint point) {
  // The return arrow at the strip's right end; the rest of the window's surface does nothing.
  if (point.x > 750 && point.y < 40) ::PostQuitMessage(0);
}
