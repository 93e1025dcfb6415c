/*
 * Ties the platform's drawing objects to C++ objects through one shared map, GdiMap. The members
 * that create a pen, brush, font, bitmap or region pass the new handle to TakeNew, which records
 * this object as its holder through Attach. DeleteObject, which the destructor also runs, detaches
 * the handle and then deletes it. FromHandle goes the other way, from a handle to its holder or
 * else to a temporary object, which lives until CWnd::DeleteTempMap.
 */
#include "classlib/gdi_objects.h"

#include "classlib/cdc.h"
#include "classlib/cwinapp.h"
#include "handle_maps.h"

using afx_detail::GdiMap;

namespace {

// The temporary object of a handle nobody holds. It is of the class of the handle's object,
// whichever FromHandle asked first, so that a program may take it as that class: the object
// SelectStockObject or CGdiObject::FromHandle returns is often cast to CBrush or CFont. A handle
// the platform does not know gets the class the caller asks for.
template <class Kind>
Kind* TemporaryOf(HGDIOBJ handle) {
  // The cast is unchecked: a holder or an earlier temporary comes back whatever its class, so Kind
  // has to fit it.
  return static_cast<Kind*>(GdiMap().FromHandle(handle, [](HGDIOBJ h) {
    CGdiObject* o = nullptr;
    switch (::GetObjectType(h)) {
      case OBJ_PEN: o = new CPen; break;
      case OBJ_BRUSH: o = new CBrush; break;
      case OBJ_FONT: o = new CFont; break;
      case OBJ_BITMAP: o = new CBitmap; break;
      case OBJ_REGION: o = new CRgn; break;
      default: o = new Kind; break;
    }
    // Set directly, since Attach would enter the temporary as the permanent holder and a later
    // Attach of this handle would fail.
    o->m_hObject = h;
    return o;
  }));
}

// 72 points to the inch, counted in tenths of a point.
constexpr int kTenthsPerInch = 720;

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) { return TemporaryOf<CGdiObject>(handle); }

BOOL CGdiObject::Attach(HGDIOBJ handle) { return GdiMap().Attach(m_hObject, handle, this); }

HGDIOBJ CGdiObject::Detach() { return GdiMap().Detach(m_hObject, this); }

// Detach comes first, so the map keeps no entry for a handle value the platform may give out
// again.
BOOL CGdiObject::DeleteObject() { return m_hObject ? ::DeleteObject(Detach()) : FALSE; }

int CGdiObject::GetObject(int count, LPVOID buffer) const { return ::GetObjectW(m_hObject, count, buffer); }

// A stock handle is the same for every caller, so this fails while another object holds it.
BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }

// Takes ownership either way: when Attach refuses, because this object already holds a handle, the
// new one is deleted here rather than leaked.
BOOL CGdiObject::TakeNew(HGDIOBJ handle) {
  if (!handle) return FALSE;
  if (Attach(handle)) return TRUE;
  ::DeleteObject(handle);
  return FALSE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour) { return TakeNew(::CreatePen(style, width, colour)); }
CPen* CPen::FromHandle(HPEN handle) { return TemporaryOf<CPen>(handle); }

BOOL CBrush::CreateSolidBrush(COLORREF colour) { return TakeNew(::CreateSolidBrush(colour)); }
CBrush* CBrush::FromHandle(HBRUSH handle) { return TemporaryOf<CBrush>(handle); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* logfont) { return TakeNew(::CreateFontIndirectW(logfont)); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strike_out, BYTE charset, BYTE out_precision, BYTE clip_precision,
                       BYTE quality, BYTE pitch_and_family, LPCWSTR face) {
  return TakeNew(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strike_out, charset,
                               out_precision, clip_precision, quality, pitch_and_family, face));
}

BOOL CFont::CreatePointFont(int point_size, LPCWSTR face, CDC* pDC) {
  HDC dc = pDC ? pDC->m_hDC : ::GetDC(nullptr);
  int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  if (!pDC) ::ReleaseDC(nullptr, dc);
  LOGFONTW lf{};
  // A negative height asks for the character height without internal leading. At 96 dpi a
  // point_size of 120 (12 points) gives 96 * 120 / 720 = 16, so -16.
  lf.lfHeight = -MulDiv(dpi, point_size, kTenthsPerInch);
  if (lf.lfHeight > 0) lf.lfHeight = -lf.lfHeight;
  lf.lfCharSet = DEFAULT_CHARSET;
  // Stops one short of the array, so the zero from the initializer still ends a long name; a null
  // face leaves the name empty.
  for (int i = 0; face && face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  return CreateFontIndirect(&lf);
}

CFont* CFont::FromHandle(HFONT handle) { return TemporaryOf<CFont>(handle); }

BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEW(id)); }
BOOL CBitmap::LoadBitmap(LPCWSTR name) { return TakeNew(::LoadBitmapW(AfxGetResourceHandle(), name)); }
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int width, int height) {
  return TakeNew(::CreateCompatibleBitmap(pDC ? pDC->m_hDC : nullptr, width, height));
}
CBitmap* CBitmap::FromHandle(HBITMAP handle) { return TemporaryOf<CBitmap>(handle); }

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  return TakeNew(::CreateRectRgn(left, top, right, bottom));
}
BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) { return TakeNew(::CreateRectRgnIndirect(rect)); }
CRgn* CRgn::FromHandle(HRGN handle) { return TemporaryOf<CRgn>(handle); }
