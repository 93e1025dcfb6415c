// The 24 Points game window: four dealt cards, a keypad that builds an expression, a level
// box, a count-down bar and a list of the finished games' results. A game runs from a deal
// until the expression is calculated or the count-down's eleventh step; the count-down's
// timer procedure reaches the dialog through g_pGameDlg.
#pragma once

#include <classlib/afx.h>

#include <cstdint>

class CCardcalcDlg;

extern CCardcalcDlg* g_pGameDlg;
extern UINT g_nCountDownTimer;
extern BYTE g_bRoundRunning;

// One step of the count-down; the window is the dialog's.
void CALLBACK CountDownTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);

// The symbol each key adds to the expression, in the keys' order.
extern const LPCWSTR KeySymbols[16];

class CCardcalcDlg : public CDialog {
 public:
  explicit CCardcalcDlg(CWnd* pParent = nullptr);
  ~CCardcalcDlg() override;

  BOOL OnInitDialog() override;

  // Empty when the expression is made of the four card values, else the build's message.
  CString CheckExpression(CString s, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
  // Adds a finished game's row at index n: its number n + 1 and the result text.
  void InsertResultRow(int n, LPCWSTR result);
  // Stops the count-down and leaves the bar empty: the game is over.
  void EndRound();

  HICON m_hIcon = nullptr;
  CStatic m_pictures[4];
  CString m_strExpression;
  WCHAR m_szExpression[16] = {};
  CProgressCtrl m_progressCountDown;
  CListCtrl m_listResults;
  CComboBox m_comboLevel;
  std::int32_t m_card[4] = {};

  afx_msg void OnStartGame();
  afx_msg void OnCalculateExpression();
  afx_msg void OnSkip();
  // The key at place k of KeySymbols.
  template <int k>
  afx_msg void OnKey();
  afx_msg void OnBackspace();
  afx_msg void OnPaint();
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()

 private:
  void AppendSymbol(LPCWSTR symbol);

  // The expression edit's font, kept while the dialog is open.
  CFont m_fontExpression;
};

template <int k>
void CCardcalcDlg::OnKey() {
  static_assert(k >= 0 && k < 16);
  AppendSymbol(KeySymbols[k]);
}
