// The platform's own controls as windows of the class library: CButton ("BUTTON"), CStatic
// ("STATIC"), CEdit ("EDIT") and CComboBox ("COMBOBOX"). Each is a CWnd whose members send the
// control's messages (ce/controls.h says what they answer). GetDlgItem gives a control as an
// object of its class; DDX_Control binds a member of the class to the control.
#pragma once

#include "classlib/cwnd.h"

class CButton : public CWnd {
 public:
  // BST_PUSHED and BST_FOCUS.
  UINT GetState() const;
  // The pressed look, as while the pen is down on it.
  void SetState(BOOL pushed);
  // BS_PUSHBUTTON or BS_DEFPUSHBUTTON (the type bits of its style).
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};

class CStatic : public CWnd {
 public:
  // The bitmap an SS_BITMAP static shows from now on: the one it showed before, which is the
  // caller's to delete, or NULL.
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

class CEdit : public CWnd {
 public:
  // 0 and -1 select everything, a start of -1 nothing; the caret is scrolled into view unless
  // `no_scroll`.
  void SetSel(int start, int end, BOOL no_scroll = FALSE);
  void GetSel(int& start, int& end) const;
  // The start in the low word, the end in the high word.
  DWORD GetSel() const;
  // `can_undo` is accepted; the edit keeps no undo.
  void ReplaceSel(LPCWSTR text, BOOL can_undo = FALSE);
  // The most the user may type (0: the largest the edit takes).
  void LimitText(int max = 0);
  void SetLimitText(UINT max);
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL read_only = TRUE);
  BOOL GetModify() const;
  void SetModify(BOOL modified = TRUE);
};

class CComboBox : public CWnd {
 public:
  // Indexes and counts as the control answers them: CB_ERR for an index out of range.
  int AddString(LPCWSTR text);
  int InsertString(int index, LPCWSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  // Into a buffer of GetLBTextLen + 1 characters.
  int GetLBText(int index, LPWSTR buffer) const;
  // Empty for an index out of range.
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  // After `start` (-1: from the top), without regard to case: a prefix, or the whole text.
  int FindString(int start, LPCWSTR text) const;
  int FindStringExact(int start, LPCWSTR text) const;
  int SelectString(int start, LPCWSTR text);
  void ShowDropDown(BOOL show = TRUE);
  BOOL GetDroppedState() const;
  BOOL LimitText(int max);
};
