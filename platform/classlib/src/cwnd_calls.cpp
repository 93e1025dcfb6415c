// CWnd's calls on its window.
#include "classlib/cwinapp.h"
#include "classlib/cwnd.h"
#include "window_text.h"

namespace afx_detail {

// Reads the whole text of a window into a string, which is empty when the window reports no
// length.
CString TextOf(HWND hwnd) {
  int length = ::GetWindowTextLengthW(hwnd);
  CString text;
  if (length <= 0) return text;
  ::GetWindowTextW(hwnd, text.GetBuffer(length), length + 1);
  // The buffer was sized from the length asked for earlier; cutting at the first null drops the
  // unused end if fewer characters came back.
  text.ReleaseBuffer();
  return text;
}

}  // namespace afx_detail

// May return a temporary object made by FromHandle, which is good for use at once but not for
// keeping.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
void CWnd::SetWindowText(LPCWSTR text) { ::SetWindowTextW(m_hWnd, text); }
// Here size counts the terminating null, so a buffer of 10 holds at most 9 characters of text.
int CWnd::GetWindowText(LPWSTR buffer, int size) const { return ::GetWindowTextW(m_hWnd, buffer, size); }
void CWnd::GetWindowText(CString& text) const { text = afx_detail::TextOf(m_hWnd); }
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  // Turns edges into a size: left 10 and right 110 give a width of 100. For a child window the
  // rectangle is in the parent's client coordinates.
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* insert_after, int x, int y, int cx, int cy, UINT flags) {
  // Null is HWND_TOP, so without insert_after the window goes to the top of the Z order unless
  // flags contain SWP_NOZORDER.
  return ::SetWindowPos(m_hWnd, insert_after ? insert_after->m_hWnd : nullptr, x, y, cx, cy, flags);
}
// The result tells whether the window was visible before, not whether the call succeeded.
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
// A null rectangle marks the whole client area; painting comes later, with WM_PAINT.
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

// Each device context got here must go back through ReleaseDC on the same window; the CDC returned
// is only a wrapper around it.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
// Waits for the window procedure's answer, so lparam may point at the caller's locals. PostMessage
// returns before the message is handled, so there such a pointer would be stale.
LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return ::SendMessageW(m_hWnd, message, wparam, lparam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return ::PostMessageW(m_hWnd, message, wparam, lparam);
}

// A null font asks the control for its default one. The control doesn't take ownership, so the
// font must outlive its use there.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}
CFont* CWnd::GetFont() const {
  return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}
int CWnd::SetWindowRgn(HRGN region, BOOL redraw) { return ::SetWindowRgn(m_hWnd, region, redraw); }
// Returns the window that had the focus before, not this one.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
  if (!caption) {
    CWinApp* app = AfxGetApp();
    // A null caption becomes the application's name, or empty text when there is no application
    // object or it has no name.
    caption = app && app->m_pszAppName ? app->m_pszAppName : u"";
  }
  return ::MessageBoxW(m_hWnd, text, caption, type);
}
