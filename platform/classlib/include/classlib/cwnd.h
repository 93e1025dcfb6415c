// CWnd: a window of the platform as an object. An object that holds its window (Attach, or
// SubclassWindow, which also routes the window's messages through the object's message map)
// is found again by FromHandlePermanent; FromHandle gives it, or else a temporary object for
// the window, deleted at the application's next idle time. The object lets go of its window
// when the window is destroyed, and destroys a window it still holds when it goes itself.
#pragma once

#include <ce/ce.h>

#include "classlib/cdc.h"
#include "classlib/cstring.h"
#include "classlib/geometry.h"
#include "classlib/message_map.h"

class CDataExchange;

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd);
  // FALSE when the object holds a window already or the window has an object.
  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Attach, and the window's messages go to WindowProc first; what it leaves goes on to the
  // window's own procedure (its control class, its dialog manager).
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  virtual BOOL DestroyWindow();
  // Called for a message the message loop took before it is dispatched; TRUE: handled, it
  // goes no further.
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
  // TRUE when the message map took the message, its result in *result. Not virtual: every
  // message of every routed window comes this way, and WindowProc is the place to step in.
  BOOL OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam);
  virtual BOOL OnCommand(WPARAM wparam, LPARAM lparam);
  virtual BOOL OnNotify(WPARAM wparam, LPARAM lparam, LRESULT* result);
  // After the window's last message; the object may delete itself here.
  virtual void PostNcDestroy();
  // The message being handled, to the default procedure.
  LRESULT Default();

  // Dialog data: UpdateData(FALSE) fills the controls from the members, UpdateData(TRUE)
  // the members from the controls; FALSE when an exchange failed.
  BOOL UpdateData(BOOL save_and_validate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  void SetWindowText(LPCWSTR text);
  int GetWindowText(LPWSTR buffer, int size) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insert_after, int x, int y, int cx, int cy, UINT flags);
  BOOL ShowWindow(int command);
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsWindowVisible() const;
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void UpdateWindow();
  // A temporary CDC for the window's DC; ReleaseDC gives it back.
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc);
  BOOL KillTimer(UINT_PTR id);
  LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  BOOL PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  int SetWindowRgn(HRGN region, BOOL redraw);
  CWnd* SetFocus();
  // A message box owned by the window (the application's name for a NULL caption).
  int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);

  // Default handlers: each passes its message to Default.
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnTimer(UINT nIDEvent);
  afx_msg void OnDestroy();
  afx_msg void OnCancelMode();

  // Offers the message to PreTranslateMessage of each window from its own up through its
  // parents and owners, stopping after `stop`; TRUE when one took it.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);
  // Deletes the temporary objects of windows, DCs and drawing objects.
  static void DeleteTempMap();

  // The window procedure of every window an object routes.
  static LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  // After WM_DESTROY: the object lets go of its window (and is told so by PostNcDestroy).
  static void AfxWindowGone(CWnd* wnd);

 protected:
  // The window's procedure before SubclassWindow, where unhandled messages go.
  WNDPROC m_pfnSuper = nullptr;

  DECLARE_MESSAGE_MAP()
};
