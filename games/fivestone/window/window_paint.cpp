// The window's own painting: its frame, the title strip with the title, the close spot with
// its mark, then the engine's board.
#include "window/five_chess_dlg.h"

namespace {

constexpr COLORREF kFrameColour = RGB(207, 169, 136);
constexpr COLORREF kCloseFill = RGB(242, 232, 207);
constexpr COLORREF kCloseOutline = RGB(252, 212, 207);
constexpr int kCloseSpotWidth = 35;
constexpr int kCloseRight = 8;
constexpr int kCloseBottom = 20;

// The title as the program carries it, in 8-bit text.
constexpr char kTitle8[] = "Zodu Rerer v1.0";

CString TitleText() {
  CString title;
  for (const char* c = kTitle8; *c != '\0'; ++c) title += static_cast<WCHAR>(static_cast<unsigned char>(*c));
  return title;
}

}  // namespace

void CFiveChessDlg::OnPaint() {
  CPaintDC paint(this);
  CClientDC dc(this);
  CRect window;
  GetWindowRect(&window);
  const int w = window.right - window.left;
  const int h = window.bottom - window.top;

  // A brush or pen that cannot be made is not selected: the shape takes what the DC holds.
  CBrush frame;
  CBrush* previousBrush = frame.CreateSolidBrush(kFrameColour) ? dc.SelectObject(&frame) : nullptr;
  dc.Rectangle(window.left, window.top, window.right, window.bottom);
  dc.RoundRect(2, 2, w - 2, h - 2, 8, 8);
  if (previousBrush != nullptr) dc.SelectObject(previousBrush);
  frame.DeleteObject();

  dc.BitBlt(4, 3, w - 8, 23, &m_dcTitle, 3, 0, SRCCOPY);
  CRect titleBox(10, 6, 120, 22);
  dc.DrawText(TitleText(), &titleBox, 0);

  CBrush closeFill;
  CPen closeOutline;
  previousBrush = closeFill.CreateSolidBrush(kCloseFill) ? dc.SelectObject(&closeFill) : nullptr;
  CPen* previousPen = closeOutline.CreatePen(PS_SOLID, 1, kCloseOutline) ? dc.SelectObject(&closeOutline) : nullptr;
  dc.Ellipse(w - kCloseSpotWidth, 0, w - kCloseRight, kCloseBottom);
  if (previousBrush != nullptr) dc.SelectObject(previousBrush);
  if (previousPen != nullptr) dc.SelectObject(previousPen);
  closeFill.DeleteObject();
  closeOutline.DeleteObject();

  SIZE extent{0, 0};
  ::GetTextExtentExPointW(dc, u"X", 1, 0, nullptr, nullptr, &extent);
  dc.SetBkMode(TRANSPARENT);
  CRect mark((w - kCloseSpotWidth) + (27 - extent.cx) / 2, (kCloseBottom - extent.cy) / 2, w - kCloseRight,
             kCloseBottom);
  dc.DrawText(u"X", 1, &mark, 0);

  m_engine.RedrawBoard();
}
