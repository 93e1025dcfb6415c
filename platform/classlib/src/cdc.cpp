// CDC: holding a DC, and selecting objects into it.
#include "classlib/cdc.h"

#include "handle_maps.h"

using afx_detail::DcMap;

// Detach runs before the platform call, so the handle map has dropped the handle by the time the
// DC is deleted.
CDC::~CDC() {
  if (m_hDC) ::DeleteDC(Detach());
}

CDC* CDC::FromHandle(HDC dc) {
  // Called for a handle that has no object yet. It sets m_hDC directly, since Attach would enter
  // the new object as the DC's holder.
  return DcMap().FromHandle(dc, [](HDC h) {
    auto* d = new CDC;
    d->m_hDC = h;
    return d;
  });
}

BOOL CDC::Attach(HDC dc) { return DcMap().Attach(m_hDC, dc, this); }

HDC CDC::Detach() { return DcMap().Detach(m_hDC, this); }

BOOL CDC::DeleteDC() { return m_hDC ? ::DeleteDC(Detach()) : FALSE; }

// A NULL pDC gives a memory DC compatible with the screen. An object that already holds a DC
// refuses, so that DC is not lost.
BOOL CDC::CreateCompatibleDC(CDC* pDC) {
  if (m_hDC) return FALSE;
  HDC dc = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
  if (!dc) return FALSE;
  // If the object cannot take the new DC, nothing else would own it, so it is deleted here.
  if (Attach(dc)) return TRUE;
  ::DeleteDC(dc);
  return FALSE;
}

// The pen returned is the one to select back before `pen` is deleted. It may be a temporary
// object, so it should not be kept past idle time.
CPen* CDC::SelectObject(CPen* pen) {
  return pen ? CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pen->m_hObject))) : nullptr;
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return brush ? CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, brush->m_hObject))) : nullptr;
}
CFont* CDC::SelectObject(CFont* font) {
  return font ? CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font->m_hObject))) : nullptr;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->m_hObject))) : nullptr;
}
// For a region the platform returns a complexity code such as SIMPLEREGION and not the previous
// object, hence an int.
int CDC::SelectObject(CRgn* region) {
  if (!region) return ERROR;
  return static_cast<int>(reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, region->m_hObject)));
}
HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
CGdiObject* CDC::SelectStockObject(int index) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}
