// The device information page: one full-screen skinned dialog that shows the product, the
// system version and the serial number, with a back button and a Reset Default button. The
// page is composed once into its back buffer and copied to the screen by every paint; button
// feedback goes straight onto the window.
#pragma once

#include <classlib/afx.h>

constexpr int DEVICE_ID_PAGE_CHARS = 260;

// The buttons, as HitTestButtons and m_nPressedButton name them.
constexpr int BUTTON_NONE = -1;
constexpr int BUTTON_BACK = 1;
constexpr int BUTTON_RESET = 2;

class CEditionDlg : public CDialog {
 public:
  CEditionDlg();
  ~CEditionDlg() override;

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

  // The button under the point (the reset button where both are), its rectangle into
  // m_rcPressed; BUTTON_NONE leaves m_rcPressed as it was. Both tests are strict.
  int HitTestButtons(int x, int y);
  // Copies the rectangle of the bitmap resource to the same place of the window.
  void DrawBitmapPart(UINT id, int left, int top, int right, int bottom);
  void DrawBitmapPart(UINT id, const RECT& rect) { DrawBitmapPart(id, rect.left, rect.top, rect.right, rect.bottom); }
  // A caption over the button picture just copied, centred on one line.
  void DrawButtonCaption(int left, int top, int right, int bottom, COLORREF colour, int height, LPCWSTR text);

  CDC m_dcBack;
  RECT m_rcPressed{0, 0, 0, 0};
  int m_nPressedButton = BUTTON_NONE;
  CString m_strProductValue;
  CString m_strVersionValue;
  CString m_strSerialValue;
  CString m_strVersionLabel;
  CString m_strSerialLabel;
  CString m_strTitle;
  CString m_strProductLabel;
  WCHAR m_szDeviceIdText[DEVICE_ID_PAGE_CHARS]{};
  WCHAR m_szSerialText[DEVICE_ID_PAGE_CHARS]{};
  HICON m_hIcon = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  // The texts into the back buffer, over what the last paint drew there.
  void ComposePage();
  // Makes the back buffer the window's size and fills it from the normal look.
  void CreateBackBuffer();
  // The reset button's caption, redrawn two units smaller than the paint draws it.
  void DrawResetCaption(COLORREF colour);

  // The back buffer's bitmap, selected into m_dcBack for the life of the page.
  CBitmap m_bmBack;
};

// Made with the page's weight, family and face: bold "Arial".
BOOL CreatePageFont(CFont& font, int height);
