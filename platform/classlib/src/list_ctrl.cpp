// CListCtrl: each member one message to the list view, the items and columns described in
// the platform's structures.
#include <algorithm>

#include "classlib/common_controls.h"

namespace {

// The platform's structures have one writable text pointer for both setting and getting. Dropping
// const is right only for messages that read the text.
LPWSTR TextOf(LPCWSTR text) { return const_cast<LPWSTR>(text); }

COLORREF Colour(LRESULT answer) { return static_cast<COLORREF>(answer); }

// Unpacks a width in the low word and a height in the high word: 0x007B0096 is 150 by 123.
CSize Spacing(LRESULT packed) {
  auto value = static_cast<DWORD>(packed);
  return CSize(LOWORD(value), HIWORD(value));
}

}  // namespace

int CListCtrl::InsertColumn(int column, const LVCOLUMNW* info) {
  return static_cast<int>(
      ::SendMessageW(m_hWnd, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

// A width or sub_item of -1 means not given: its mask bit stays clear, so the control ignores the
// field and uses its own default.
int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int sub_item) {
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT | LVCF_FMT;
  info.fmt = format;
  info.pszText = TextOf(heading);
  if (width != -1) {
    info.mask |= LVCF_WIDTH;
    info.cx = width;
  }
  if (sub_item != -1) {
    info.mask |= LVCF_SUBITEM;
    info.iSubItem = sub_item;
  }
  return InsertColumn(column, &info);
}

int CListCtrl::InsertItem(const LVITEMW* item) {
  return static_cast<int>(::SendMessageW(m_hWnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

// The zeros for state, image and param do not count, because the mask names the text alone.
int CListCtrl::InsertItem(int index, LPCWSTR label) { return InsertItem(LVIF_TEXT, index, label, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int index, LPCWSTR label, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, label, 0, 0, image, 0);
}

// The mask decides which of the fields filled here the control reads. iSubItem stays 0, as an
// insertion needs, since sub-item texts are set afterwards with SetItemText.
int CListCtrl::InsertItem(UINT mask, int index, LPCWSTR label, UINT state, UINT state_mask, int image, LPARAM param) {
  LVITEMW item{};
  item.mask = mask;
  item.iItem = index;
  item.pszText = TextOf(label);
  item.state = state;
  item.stateMask = state_mask;
  item.iImage = image;
  item.lParam = param;
  return InsertItem(&item);
}

// No mask is needed: this message takes the row from wParam and the column and text from the
// structure.
BOOL CListCtrl::SetItemText(int item, int sub_item, LPCWSTR text) {
  LVITEMW io{};
  io.iSubItem = sub_item;
  io.pszText = TextOf(text);
  return static_cast<BOOL>(
      ::SendMessageW(m_hWnd, LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&io)));
}

// size counts the terminator and the answer does not: a buffer of 4 receives at most 3 characters.
int CListCtrl::GetItemText(int item, int sub_item, LPWSTR buffer, int size) const {
  LVITEMW io{};
  io.iSubItem = sub_item;
  io.pszText = buffer;
  io.cchTextMax = size;
  return static_cast<int>(
      ::SendMessageW(m_hWnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&io)));
}

CString CListCtrl::GetItemText(int item, int sub_item) const {
  CString text;
  // The list cuts a text to the buffer it is given: a text that fills it may be longer.
  for (int size = 64;; size *= 2) {
    // GetBuffer is given the length without the terminator, the list the size with it. A text of
    // 300 characters comes back as 63, 127 and 255 characters from the first three sizes, then
    // whole at 512.
    int length = GetItemText(item, sub_item, text.GetBuffer(size - 1), size);
    // A negative answer counts as length 0 and gives an empty string.
    text.ReleaseBuffer(std::max(length, 0));
    // An answer below size - 1 did not fill the buffer, so the text is whole. The upper limit ends
    // the doubling at 16777216 characters, where the text is returned as it came.
    if (length < size - 1 || size >= (1 << 24)) return text;
  }
}

int CListCtrl::GetItemCount() const { return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }
BOOL CListCtrl::DeleteItem(int item) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_DELETEITEM, static_cast<WPARAM>(item), 0));
}
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_DELETEALLITEMS, 0, 0)); }
BOOL CListCtrl::EnsureVisible(int item, BOOL partial_ok) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partial_ok));
}

// The control receives the handle and not the object, so destroying the object destroys the list
// the control draws from. The list set before comes back as its holder or as a temporary object,
// or as nullptr if there was none.
CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
  auto before = reinterpret_cast<HIMAGELIST>(::SendMessageW(m_hWnd, LVM_SETIMAGELIST, static_cast<WPARAM>(which),
                                                            reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr)));
  return CImageList::FromHandle(before);
}

CImageList* CListCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(::SendMessageW(m_hWnd, LVM_GETIMAGELIST, static_cast<WPARAM>(which), 0)));
}

CSize CListCtrl::SetIconSpacing(int cx, int cy) {
  // Both distances travel as 16-bit words in one parameter, and the answer is the spacing that was
  // in force before.
  return Spacing(::SendMessageW(m_hWnd, LVM_SETICONSPACING, 0, MAKELPARAM(static_cast<WORD>(cx), static_cast<WORD>(cy))));
}
CSize CListCtrl::SetIconSpacing(CSize spacing) { return SetIconSpacing(spacing.cx, spacing.cy); }

BOOL CListCtrl::Scroll(CSize by) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_SCROLL, static_cast<WPARAM>(by.cx), by.cy));
}

// The search begins after start, so -1 takes in the first item; passing each answer back as start
// walks the matches until -1.
int CListCtrl::GetNextItem(int start, int flags) const {
  return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(start), flags));
}

BOOL CListCtrl::SetTextColor(COLORREF colour) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_SETTEXTCOLOR, 0, colour));
}
COLORREF CListCtrl::GetTextColor() const { return Colour(::SendMessageW(m_hWnd, LVM_GETTEXTCOLOR, 0, 0)); }
BOOL CListCtrl::SetTextBkColor(COLORREF colour) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_SETTEXTBKCOLOR, 0, colour));
}
COLORREF CListCtrl::GetTextBkColor() const { return Colour(::SendMessageW(m_hWnd, LVM_GETTEXTBKCOLOR, 0, 0)); }
BOOL CListCtrl::SetBkColor(COLORREF colour) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_SETBKCOLOR, 0, colour));
}
COLORREF CListCtrl::GetBkColor() const { return Colour(::SendMessageW(m_hWnd, LVM_GETBKCOLOR, 0, 0)); }
