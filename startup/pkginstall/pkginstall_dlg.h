// The updater's page: a full-screen dialog that runs the update on its first paint, with a
// progress track, a message line and two picture buttons (leave, try again).
#pragma once

#include "classlib/afx.h"

class CPkginstallDlg : public CDialog {
 public:
  CPkginstallDlg();
  ~CPkginstallDlg() override;

  // 1 when the whole package was unpacked (the dialog has then been ended), else 0.
  int RunUpdate();
  void WipeTargetPartition();

  // 1 the return button, 2 the update button, -1 none; a hit stores its rectangle.
  int HitTestButton(int x, int y);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void DrawMessage(int x, int y, LPCWSTR text, int height, COLORREF colour);
  void ClearMessage(UINT bitmap, int x, int y, int width, int height, int source_x, int source_y);
  void BuildImage(CDC& image, int left, int top, int right, int bottom, UINT bitmap);
  void DrawBitmapAt(CDC& image, int left, int top, int right, int bottom, UINT bitmap);
  void ShowImageRect(CDC& image, int left, int top, int right, int bottom);
  void BuildButtonImages();

  afx_msg void OnButton1();
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnCancelMode();
  DECLARE_MESSAGE_MAP()

 protected:
  // ClearMessage then DrawMessage of one of the update's messages.
  void ShowMessage(LPCWSTR text);
  void ShowImageRect(CDC& image, const RECT& rect) { ShowImageRect(image, rect.left, rect.top, rect.right, rect.bottom); }

  BOOL m_bUpdateStarted = FALSE;
  RECT m_rcButton{};
  int m_nPressed = -1;
  // The surfaces of the two images, which go after the images that hold them.
  CBitmap m_bmNormal;
  CBitmap m_bmPressed;
  CDC m_dcNormal;
  CDC m_dcPressed;
  int m_nHeight = 0;
  int m_nWidth = 0;
  int m_nPercent = 0;
  HICON m_hIcon = nullptr;
};
