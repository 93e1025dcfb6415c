// CImageList: an image list held by its object, destroyed with it.
#include "classlib/common_controls.h"
#include "handle_maps.h"

using afx_detail::ImageListMap;

CImageList::~CImageList() { DeleteImageList(); }

CImageList* CImageList::FromHandle(HIMAGELIST list) {
  return ImageListMap().FromHandle(list, [](HIMAGELIST h) {
    auto* l = new CImageList;
    // Set without Attach, so the temporary is not the permanent holder and a real one can still
    // attach the handle.
    l->m_hImageList = h;
    return l;
  });
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  // Checked before anything is created: an object that holds a list keeps it, and the call fails.
  if (m_hImageList) return FALSE;
  HIMAGELIST list = ::ImageList_Create(cx, cy, flags, initial, grow);
  if (!list) return FALSE;
  if (Attach(list)) return TRUE;
  ::ImageList_Destroy(list);
  return FALSE;
}

BOOL CImageList::Attach(HIMAGELIST list) { return ImageListMap().Attach(m_hImageList, list, this); }

HIMAGELIST CImageList::Detach() { return ImageListMap().Detach(m_hImageList, this); }

// The map entry goes before the list does; an object that holds nothing answers FALSE.
BOOL CImageList::DeleteImageList() { return m_hImageList ? ::ImageList_Destroy(Detach()) : FALSE; }

int CImageList::Add(CBitmap* image, CBitmap* mask) {
  // Gives the index of the first image added. A bitmap wider than the list's images adds several:
  // 16 pixels across make two images of 8.
  return ::ImageList_Add(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr,
                         mask ? static_cast<HBITMAP>(*mask) : nullptr);
}

BOOL CImageList::Draw(CDC* pDC, int image, POINT at, UINT style) {
  return ::ImageList_Draw(m_hImageList, image, pDC ? pDC->m_hDC : nullptr, at.x, at.y, style);
}

int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
COLORREF CImageList::SetBkColor(COLORREF colour) { return ::ImageList_SetBkColor(m_hImageList, colour); }
COLORREF CImageList::GetBkColor() const { return ::ImageList_GetBkColor(m_hImageList); }
