// The page's two buttons under the pen. A press shows the pressed look; moving to another
// button or off them forgets it; the release acts by the button under the release point.
#include <cstdint>

#include "page/edition_dlg.h"
#include "page/edition_labels.h"
#include "page/edition_skin.h"
#include "page/reset_defaults.h"
#include "page/resource_ids.h"

namespace {

// The edges themselves do not count: a box from 690 to 780 takes x from 691 to 779, and one of
// width 0 or 1 takes nothing. The sums are 64-bit so that extreme skin values cannot overflow.
bool Inside(const SkinBox& box, int x, int y) {
  return box.left < x && x < std::int64_t{box.left} + box.width && box.top < y &&
         y < std::int64_t{box.top} + box.height;
}

}  // namespace

// Besides returning the button, a hit stores its rectangle in m_rcPressed for the drawing that
// follows; a miss leaves the former one there. The reset button is tested last and so wins where
// the two overlap.
int CEditionDlg::HitTestButtons(int x, int y) {
  int result = BUTTON_NONE;
  if (Inside(g_boxBack, x, y)) {
    m_rcPressed = BoxRect(g_boxBack);
    result = BUTTON_BACK;
  }
  if (Inside(g_boxReset, x, y)) {
    m_rcPressed = BoxRect(g_boxReset);
    result = BUTTON_RESET;
  }
  return result;
}

void CEditionDlg::DrawResetCaption(COLORREF colour) {
  const RECT reset = BoxRect(g_boxReset);
  // Two units smaller than the font ComposePage uses: a fontsize of 26 gives 24 here.
  DrawButtonCaption(reset.left, reset.top, reset.right, reset.bottom, colour, g_nFontSize - 2, g_strResetCaption);
}

void CEditionDlg::OnLButtonDown(UINT nFlags, CPoint point) {
  m_nPressedButton = HitTestButtons(point.x, point.y);
  if (m_nPressedButton == BUTTON_BACK) {
    DrawBitmapPart(IDB_EDITION_PRESSED, m_rcPressed);
  } else if (m_nPressedButton == BUTTON_RESET) {
    DrawBitmapPart(IDB_EDITION_PRESSED, m_rcPressed);
    // The picture part just drawn covers the caption, so it has to be written again on top.
    DrawResetCaption(g_crButtonDownText);
  }
  CDialog::OnLButtonDown(nFlags, point);
}

void CEditionDlg::OnMouseMove(UINT nFlags, CPoint point) {
  const int old = m_nPressedButton;
  m_nPressedButton = HitTestButtons(point.x, point.y);
  if (old != m_nPressedButton) {
    if (old == BUTTON_BACK) {
      // The old button's box is used rather than m_rcPressed, which the hit test above may already
      // have set to the newly entered button.
      DrawBitmapPart(IDB_EDITION_NORMAL, BoxRect(g_boxBack));
    } else if (old == BUTTON_RESET) {
      DrawBitmapPart(IDB_EDITION_NORMAL, BoxRect(g_boxReset));
      DrawResetCaption(g_crButtonUpText);
    }
    // Entering a button with the pen already down never presses it.
    m_nPressedButton = BUTTON_NONE;
  }
  CDialog::OnMouseMove(nFlags, point);
}

void CEditionDlg::OnLButtonUp(UINT nFlags, CPoint point) {
  // A release counts just when a press is still held; sliding off the button has already cleared
  // it in OnMouseMove.
  if (m_nPressedButton != BUTTON_NONE) {
    m_nPressedButton = HitTestButtons(point.x, point.y);
    if (m_nPressedButton == BUTTON_BACK) {
      DrawBitmapPart(IDB_EDITION_NORMAL, m_rcPressed);
      DestroyWindow();
    } else if (m_nPressedButton == BUTTON_RESET) {
      // Runs before the normal look is drawn, so the button stays pressed while the defaults are
      // being restored.
      ResetDefaultAction();
      DrawBitmapPart(IDB_EDITION_NORMAL, m_rcPressed);
      DrawResetCaption(g_crButtonUpText);
      DestroyWindow();
    }
  }
  CDialog::OnLButtonUp(nFlags, point);
}
