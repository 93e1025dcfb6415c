// Device contexts: CDC (which deletes a DC it holds when it goes), CPaintDC (BeginPaint to
// EndPaint), CClientDC and CWindowDC (GetDC to ReleaseDC). FromHandle gives the object that
// holds a DC or else a temporary one, deleted at the application's next idle time without
// deleting the DC.
#pragma once

#include <ce/ce.h>

#include "classlib/cstring.h"
#include "classlib/gdi_objects.h"
#include "classlib/geometry.h"

class CWnd;

class CDC {
 public:
  CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  HDC m_hDC = nullptr;

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  static CDC* FromHandle(HDC dc);
  // FALSE when the object holds a DC already or the DC has an owner.
  BOOL Attach(HDC dc);
  HDC Detach();
  BOOL DeleteDC();
  BOOL CreateCompatibleDC(CDC* pDC);

  // The object selected before, as its kind's object (a temporary one unless an object owns
  // the handle); NULL when nothing could be selected.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  // The clip region's type.
  int SelectObject(CRgn* region);
  HGDIOBJ SelectObject(HGDIOBJ object);
  CGdiObject* SelectStockObject(int index);

  BOOL BitBlt(int x, int y, int width, int height, CDC* pSrcDC, int sx, int sy, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* pSrcDC, int sx, int sy, int swidth, int sheight,
                  DWORD rop);
  BOOL TextOut(int x, int y, LPCWSTR text, int count);
  BOOL TextOut(int x, int y, const CString& text);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, LPINT dx);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, LPINT dx);
  int DrawText(LPCWSTR text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  CSize GetTextExtent(LPCWSTR text, int count) const;
  CSize GetTextExtent(const CString& text) const;
  void FillRect(LPCRECT rect, CBrush* brush);
  // Fills with a colour, which stays the DC's background colour (as the platform does it).
  void FillSolidRect(LPCRECT rect, COLORREF colour);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect);
  BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
  BOOL Ellipse(int left, int top, int right, int bottom);
  COLORREF SetTextColor(COLORREF colour);
  COLORREF SetBkColor(COLORREF colour);
  int SetBkMode(int mode);
  int GetDeviceCaps(int index) const;
};

class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd = nullptr;
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  // A DC of the window, given back with ReleaseDC.
  CClientDC(HWND hwnd, HDC dc);
  HWND m_hWnd = nullptr;
};

// The window has no non-client area: its window DC covers what the client DC covers.
class CWindowDC : public CClientDC {
 public:
  explicit CWindowDC(CWnd* pWnd);
};
