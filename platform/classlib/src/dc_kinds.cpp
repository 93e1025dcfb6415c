// The DCs of a window: for a paint, for its client area, for the whole window.
#include "classlib/cdc.h"
#include "classlib/cwnd.h"

namespace {
HWND HwndOf(CWnd* pWnd) { return pWnd ? pWnd->m_hWnd : nullptr; }
}  // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(HwndOf(pWnd)) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : CClientDC(HwndOf(pWnd), ::GetDC(HwndOf(pWnd))) {}

CClientDC::CClientDC(HWND hwnd, HDC dc) : m_hWnd(hwnd) { Attach(dc); }

CClientDC::~CClientDC() {
  if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : CClientDC(HwndOf(pWnd), ::GetWindowDC(HwndOf(pWnd))) {}
