// CDC's drawing calls, each the platform's call on the DC.
#include <ce/wstr.h>

#include "classlib/cdc.h"

// A NULL source suits the raster operations that read no source, such as PATBLT and BLACKNESS.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* pSrcDC, int sx, int sy, DWORD rop) {
  return ::BitBlt(m_hDC, x, y, width, height, pSrcDC ? pSrcDC->m_hDC : nullptr, sx, sy, rop);
}
BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* pSrcDC, int sx, int sy, int swidth, int sheight,
                     DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, width, height, pSrcDC ? pSrcDC->m_hDC : nullptr, sx, sy, swidth, sheight, rop);
}
// The platform has no TextOut of its own: the class library's goes through ExtTextOut.
BOOL CDC::TextOut(int x, int y, LPCWSTR text, int count) {
  // ExtTextOutW takes an unsigned count, so -1 must become a real length first: "abc" with -1
  // draws 3 characters.
  if (count < 0) count = lstrlenW(text);
  return ::ExtTextOutW(m_hDC, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}
BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, LPINT dx) {
  return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, dx);
}
BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, LPINT dx) {
  return ExtTextOut(x, y, options, rect, text, static_cast<UINT>(text.GetLength()), dx);
}
// A count of -1 means null-terminated text. With DT_CALCRECT the call draws nothing and writes the
// needed size into rect.
int CDC::DrawText(LPCWSTR text, int count, LPRECT rect, UINT format) {
  return ::DrawTextW(m_hDC, text, count, rect, format);
}
int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return DrawText(text, text.GetLength(), rect, format);
}
CSize CDC::GetTextExtent(LPCWSTR text, int count) const {
  // Stays 0 by 0 if the platform call fails. A negative count is not turned into a length here,
  // unlike in TextOut.
  SIZE size{0, 0};
  ::GetTextExtentPoint32W(m_hDC, text, count, &size);
  return CSize(size);
}
CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
// The static_cast picks CBrush's HBRUSH conversion; a NULL brush goes on as a NULL handle.
void CDC::FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr); }
// Draws an empty text with ETO_OPAQUE, which fills the rectangle in the background colour, so no
// brush has to be made. The DC keeps `colour` as its background colour afterwards, which later
// opaque text will show.
void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
  ::SetBkColor(m_hDC, colour);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
  // Turns a size into edges: x 10, y 20, cx 30, cy 40 gives 10, 20, 40, 60. The right and bottom
  // edges themselves are not filled.
  RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, colour);
}
// Outlines with the DC's current pen and fills with its current brush, so both must be selected
// beforehand.
BOOL CDC::Rectangle(int left, int top, int right, int bottom) { return ::Rectangle(m_hDC, left, top, right, bottom); }
BOOL CDC::Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
// width and height are those of the ellipse that rounds the corners, not of the rectangle: 10 and
// 10 give corners of radius 5.
BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
  return ::RoundRect(m_hDC, left, top, right, bottom, width, height);
}
BOOL CDC::Ellipse(int left, int top, int right, int bottom) { return ::Ellipse(m_hDC, left, top, right, bottom); }
COLORREF CDC::SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
COLORREF CDC::SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
