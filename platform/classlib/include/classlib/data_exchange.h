// Dialog data exchange: DoDataExchange lists a dialog's controls and members with the DDX_
// calls; UpdateData runs it one way or the other. An exchange that fails (no control with the
// id, a number that does not parse) stops the rest and makes UpdateData return FALSE.
#pragma once

#include <ce/ce.h>

#include "classlib/cstring.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL save_and_validate)
      : m_bSaveAndValidate(save_and_validate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls to members
  CWnd* m_pDlgWnd;
  BOOL m_bFailed = FALSE;

  // The dialog's control with the id, remembered for Fail; NULL (and the exchange failed)
  // when there is none.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  // Ends the exchange unsuccessfully; when saving, the focus goes to the last control.
  void Fail();

 private:
  HWND m_hWndLastControl = nullptr;
};

// The control becomes `control`'s window, its messages routed through that object's message
// map (once: a bound object stays bound).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// The control's window text.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// A decimal integer; when saving, a text that is not one shows the platform's message
// "Please enter an integer." and fails.
void DDX_Text(CDataExchange* pDX, int id, int& value);
