// The navigation picker page: one full-screen skinned dialog showing the navigator's path and
// the auto-run switch, with a browse button that opens the executable browser and a back
// button that stores the choice. While it is open it watches for idle time and darkens the
// backlight or suspends the device.
#pragma once

#include <classlib/afx.h>

// The buttons, as m_nPressedButton records them.
constexpr int PAGE_BUTTON_NONE = 0;
constexpr int PAGE_BUTTON_BROWSE = 1;
constexpr int PAGE_BUTTON_AUTO_RUN = 2;
constexpr int PAGE_BUTTON_BACK = 4;

class CNaviSettingDlg : public CDialog {
 public:
  CNaviSettingDlg();
  ~CNaviSettingDlg() override;

  BOOL DestroyWindow() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

  void MakeFullScreen();
  // Copies that rectangle of a full-screen picture to the same place of the window.
  void BlitRectToWindow(HBITMAP picture, int x, int y, int width, int height);
  // The same for a skin rectangle, its size worked out wide.
  void BlitRectToWindow(HBITMAP picture, const RECT& rect);
  void DrawPageTexts();

  int m_nScreenWidth = 0;
  int m_nScreenHeight = 0;
  LONG m_bAutoRun = 0;
  int m_nPressedButton = PAGE_BUTTON_NONE;
  BYTE m_bIdleActed = FALSE;
  int m_nIdleSeconds = 1;
  int m_nBacklightSteps = 0;
  int m_nDimTimeout = 0;
  int m_nSuspendTimeout = 0;
  HICON m_hIcon = nullptr;
  HBITMAP m_hbmNormal = nullptr;
  HBITMAP m_hbmPressed = nullptr;
  CString m_strNormalPicture;
  CString m_strPressedPicture;
  CBitmap m_bmpBlit;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT nIDEvent);
  DECLARE_MESSAGE_MAP()

 private:
  // Both idle limits from their choices in the parameter store.
  void ReadIdleTimeouts();
  // The end of an idle period: the backlight back on when it was acted upon.
  void IdleResetAndWake();
  // The browser, run modally; its choice becomes the path shown.
  void RunBrowser();
  // The back button's save: path, auto-run and their registry values.
  void SaveChoice();
};
