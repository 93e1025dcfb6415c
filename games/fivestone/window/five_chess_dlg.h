// The game's one window: the board in the middle, the title strip with its close spot along
// the top, "New Game" and "Undo" below. The engine draws the board and the stones on the
// window's own DC, which the window keeps for its life.
#pragma once

#include <classlib/afx.h>

#include "engine/five_chess_engine.h"
#include "window/memory_dc.h"

class CFiveChessDlg : public CDialog {
 public:
  CFiveChessDlg();
  ~CFiveChessDlg() override;

  CButton m_btnUndo;
  CButton m_btnNewGame;
  CMemoryDC m_dcBoard;
  CMemoryDC m_dcDarkStone;
  CMemoryDC m_dcLightStone;
  CMemoryDC m_dcMask;
  CMemoryDC m_dcMarker;
  FiveChessEngine m_engine;
  CDC m_dcTitle;
  HICON m_hIcon = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNewGame();
  afx_msg void OnUndo();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  // "Undo" is enabled exactly while the engine has a move to take back.
  void EnableUndo();

  // The window's DC that the engine draws on, held by an object of the window's own rather
  // than a temporary one, and given back when the window object goes.
  CDC m_dcWindow;
};
