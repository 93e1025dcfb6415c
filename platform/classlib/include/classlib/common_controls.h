// The common controls of the platform as objects of the class library: CProgressCtrl
// ("msctls_progress32") and CListCtrl ("SysListView32"), CWnd classes whose members send the
// control's messages (ce/commctrl.h says what they answer), and CImageList, which holds an
// image list and destroys it when it goes. GetDlgItem gives a control as an object of its
// class; DDX_Control binds a member of the class to the control.
#pragma once

#include "classlib/cdc.h"
#include "classlib/cwnd.h"
#include "classlib/gdi_objects.h"
#include "classlib/geometry.h"

class CImageList {
 public:
  CImageList() = default;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  virtual ~CImageList();

  HIMAGELIST m_hImageList = nullptr;

  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  // The object that holds the list, else a temporary one, deleted at the application's next
  // idle time without destroying the list.
  static CImageList* FromHandle(HIMAGELIST list);

  // ILC_* flags; FALSE when the object holds a list already or the sizes are refused.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // FALSE when the object holds a list already or the list has a holder.
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  BOOL DeleteImageList();
  // The images the bitmap holds, with their mask (none: opaque); the index of the first, or -1.
  int Add(CBitmap* image, CBitmap* mask);
  // ILD_* styles.
  BOOL Draw(CDC* pDC, int image, POINT at, UINT style);
  int GetImageCount() const;
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const;
};

class CProgressCtrl : public CWnd {
 public:
  // 16-bit ends; a range whose low end is not below its high end is refused.
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  // Each gives the position before; SetPos holds the position within the range.
  int SetPos(int position);
  int GetPos() const;
  int OffsetPos(int delta);
  int SetStep(int step);
  // Adds the step; past the high end the position starts over from the low end.
  int StepIt();
};

class CListCtrl : public CWnd {
 public:
  // The column's index, or -1. Without a width or a sub-item (-1) the column is made
  // without them.
  int InsertColumn(int column, const LVCOLUMNW* info);
  int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1, int sub_item = -1);
  // The new item's index, or -1. With LVS_SORTASCENDING the list places it by its label.
  int InsertItem(const LVITEMW* item);
  int InsertItem(int index, LPCWSTR label);
  int InsertItem(int index, LPCWSTR label, int image);
  int InsertItem(UINT mask, int index, LPCWSTR label, UINT state, UINT state_mask, int image, LPARAM param);
  BOOL SetItemText(int item, int sub_item, LPCWSTR text);
  // Cut to the buffer with a terminator: the length copied.
  int GetItemText(int item, int sub_item, LPWSTR buffer, int size) const;
  // Empty for an item or sub-item that is not there.
  CString GetItemText(int item, int sub_item) const;
  int GetItemCount() const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  BOOL EnsureVisible(int item, BOOL partial_ok);
  // The list set before (LVSIL_NORMAL or LVSIL_SMALL) as its object, or NULL.
  CImageList* SetImageList(CImageList* list, int which);
  CImageList* GetImageList(int which) const;
  // The spacing before.
  CSize SetIconSpacing(int cx, int cy);
  CSize SetIconSpacing(CSize spacing);
  // By pixels, held within the contents (the report view by whole rows).
  BOOL Scroll(CSize by);
  // The first item after `start` (-1: from the first) with every LVNI_* flag, or -1.
  int GetNextItem(int start, int flags) const;
  BOOL SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const;
  BOOL SetTextBkColor(COLORREF colour);
  COLORREF GetTextBkColor() const;
  BOOL SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const;
};
