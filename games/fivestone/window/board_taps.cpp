// The pen on the game's window: a press plays the cell under it, a release on the close spot
// ends the game.
#include "window/board_taps.h"

#include "engine/board_drawing.h"
#include "window/five_chess_dlg.h"

namespace {

constexpr int kColumnOrigin = 197;
constexpr int kRowOrigin = 26;
constexpr int kCloseSpotWidth = 35;
constexpr int kCloseSpotHeight = 40;
constexpr std::int32_t kDevice = 1;
constexpr std::int32_t kUser = 2;

}  // namespace

BoardCell TapToCell(int x, int y) {
  // Built-in division truncates toward zero: the 26 pixels before each origin give 0 too.
  return BoardCell{(x - kColumnOrigin) / fivestone::kCellPitch, (y - kRowOrigin) / fivestone::kCellPitch};
}

bool InCloseSpot(int x, int y, int windowWidth) {
  return x >= windowWidth - kCloseSpotWidth && x <= windowWidth && y >= 0 && y <= kCloseSpotHeight;
}

void CFiveChessDlg::OnLButtonDown(UINT, CPoint point) {
  const BoardCell cell = TapToCell(point.x, point.y);
  if (!m_engine.PlayMove(cell.x, cell.y)) return;
  EnableUndo();
  if (m_engine.winner == kDevice || m_engine.winner == kUser) {
    // The box comes first; the winning line is drawn once it is closed.
    MessageBox(m_engine.winner == kDevice ? u"You Fail" : u"You Win", nullptr, MB_OK);
    m_btnUndo.EnableWindow(FALSE);
    m_engine.RedrawBoard();
  }
  Default();
}

void CFiveChessDlg::OnLButtonUp(UINT, CPoint point) {
  CRect window;
  GetWindowRect(&window);
  if (InCloseSpot(point.x, point.y, window.right - window.left)) OnCancel();
  Default();
}
