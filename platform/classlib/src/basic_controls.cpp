// CButton, CStatic, CEdit and CComboBox: each member one message to the control.
#include "classlib/basic_controls.h"

#include <ce/controls.h>

UINT CButton::GetState() const { return static_cast<UINT>(::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0)); }
void CButton::SetState(BOOL pushed) { ::SendMessageW(m_hWnd, BM_SETSTATE, pushed, 0); }
// The window's style word also carries WS_ bits and other BS_ flags, so only the type bits are
// kept: WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX gives BS_AUTOCHECKBOX.
UINT CButton::GetButtonStyle() const {
  return static_cast<UINT>(::GetWindowLongW(m_hWnd, GWL_STYLE)) & BS_TYPEMASK;
}
void CButton::SetButtonStyle(UINT style, BOOL redraw) { ::SendMessageW(m_hWnd, BM_SETSTYLE, style, redraw); }

// Returns the bitmap the control showed before, or NULL if it had none. The handle is not wrapped
// in a CBitmap, so the caller has to see to its deletion.
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(
      ::SendMessageW(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const {
  return reinterpret_cast<HBITMAP>(::SendMessageW(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

// Positions count characters, with end just past the last one selected: 0 and -1 select all the
// text, and a start of -1 removes the selection.
void CEdit::SetSel(int start, int end, BOOL no_scroll) {
  ::SendMessageW(m_hWnd, EM_SETSEL, static_cast<WPARAM>(start), end);
  // EM_SETSEL does not scroll by itself; without this a caret set outside the visible text would
  // stay out of sight.
  if (!no_scroll) ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
}
// Passes pointers to receive both positions, since the message's packed return value has only 16
// bits for each.
void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}
// Start in the low word, end in the high word: a selection from 3 to 8 gives 0x00080003. Positions
// above 65535 do not fit, so long texts need the overload with two references.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, EM_GETSEL, 0, 0)); }
// With nothing selected the text goes in at the caret. The undo flag travels in WPARAM, the text
// in LPARAM.
void CEdit::ReplaceSel(LPCWSTR text, BOOL can_undo) {
  ::SendMessageW(m_hWnd, EM_REPLACESEL, can_undo, reinterpret_cast<LPARAM>(text));
}
void CEdit::LimitText(int max) { ::SendMessageW(m_hWnd, EM_LIMITTEXT, static_cast<WPARAM>(max), 0); }
void CEdit::SetLimitText(UINT max) { ::SendMessageW(m_hWnd, EM_SETLIMITTEXT, max, 0); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
BOOL CEdit::SetReadOnly(BOOL read_only) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_SETREADONLY, read_only, 0));
}
BOOL CEdit::GetModify() const { return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0)); }
void CEdit::SetModify(BOOL modified) { ::SendMessageW(m_hWnd, EM_SETMODIFY, modified, 0); }

namespace {

LPARAM TextArg(LPCWSTR text) { return reinterpret_cast<LPARAM>(text); }

}  // namespace

int CComboBox::AddString(LPCWSTR text) { return static_cast<int>(::SendMessageW(m_hWnd, CB_ADDSTRING, 0, TextArg(text))); }
// An index of -1 appends. Unlike AddString, this does not sort the list even when the control has
// CBS_SORT.
int CComboBox::InsertString(int index, LPCWSTR text) {
  return static_cast<int>(::SendMessageW(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index), TextArg(text)));
}
int CComboBox::DeleteString(UINT index) { return static_cast<int>(::SendMessageW(m_hWnd, CB_DELETESTRING, index, 0)); }
void CComboBox::ResetContent() { ::SendMessageW(m_hWnd, CB_RESETCONTENT, 0, 0); }
int CComboBox::GetCount() const { return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0)); }
int CComboBox::GetCurSel() const { return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0)); }
// An index of -1 clears the selection and returns CB_ERR, so that result is not a failure in this
// case.
int CComboBox::SetCurSel(int index) {
  return static_cast<int>(::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0));
}
// The control is not told the buffer's size: it must hold GetLBTextLen(index) characters and the
// terminating null.
int CComboBox::GetLBText(int index, LPWSTR buffer) const {
  return static_cast<int>(
      ::SendMessageW(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}
void CComboBox::GetLBText(int index, CString& text) const {
  // Emptied first, so that an index with no item leaves an empty string and not the caller's old
  // text.
  text.Empty();
  int length = GetLBTextLen(index);
  if (length == CB_ERR) return;
  // For an item "Red" the length is 3 and the control writes 4 characters, the null included.
  // ReleaseBuffer then sets the length to 3.
  GetLBText(index, text.GetBuffer(length));
  text.ReleaseBuffer(length);
}
int CComboBox::GetLBTextLen(int index) const {
  return static_cast<int>(::SendMessageW(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
}
// Matches the beginning of an item, ignoring case. The search begins after start and wraps round:
// with 4, item 5 is tried first and item 4 last; -1 searches from the top.
int CComboBox::FindString(int start, LPCWSTR text) const {
  return static_cast<int>(::SendMessageW(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(start), TextArg(text)));
}
int CComboBox::FindStringExact(int start, LPCWSTR text) const {
  return static_cast<int>(::SendMessageW(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), TextArg(text)));
}
int CComboBox::SelectString(int start, LPCWSTR text) {
  return static_cast<int>(::SendMessageW(m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(start), TextArg(text)));
}
void CComboBox::ShowDropDown(BOOL show) { ::SendMessageW(m_hWnd, CB_SHOWDROPDOWN, show, 0); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(::SendMessageW(m_hWnd, CB_GETDROPPEDSTATE, 0, 0)); }
BOOL CComboBox::LimitText(int max) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, CB_LIMITTEXT, static_cast<WPARAM>(max), 0));
}
