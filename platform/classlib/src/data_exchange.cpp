/*
 * Moves values between a dialog's controls and its variables, in the direction given by
 * m_bSaveAndValidate. UpdateData makes the exchange object and passes it to DoDataExchange, whose
 * override calls the DDX functions one after another. Each finds its control through the exchange
 * object, and the first failure sets m_bFailed, which turns the later calls into no-ops and makes
 * UpdateData return FALSE.
 */
#include "classlib/data_exchange.h"

#include <ce/wstr.h>

#include "classlib/cwinapp.h"
#include "classlib/cwnd.h"
#include "window_text.h"

namespace {

constexpr WCHAR kNotAnInteger[] = u"Please enter an integer.";

// A decimal int with blanks around it, or FALSE.
bool ParseInt(const CString& text, int* out) {
  LPCWSTR p = text;
  auto blank = [](WCHAR c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); };
  while (blank(*p)) ++p;
  bool negative = *p == u'-';
  if (*p == u'-' || *p == u'+') ++p;
  long long value = 0;
  int digits = 0;
  for (; *p >= u'0' && *p <= u'9'; ++p, ++digits) {
    value = value * 10 + (*p - u'0');
    // Stops while the value is still small, so long digit strings can't overflow it. The magnitude
    // 2147483648 passes because it is valid after a minus sign.
    if (value > 2147483648LL) return false;
  }
  while (blank(*p)) ++p;
  // Refuses text without digits, such as "-", and text with anything left over, such as "12x".
  if (digits == 0 || *p) return false;
  if (negative) value = -value;
  // Catches 2147483648 without a minus sign, which the loop let through; "-2147483648" is
  // accepted.
  if (value > 2147483647LL) return false;
  *out = static_cast<int>(value);
  return true;
}

// The platform sets a text only when it differs, so that an unchanged control is not redrawn.
void SetTextIfChanged(HWND control, const CString& text) {
  if (afx_detail::TextOf(control) != text) ::SetWindowTextW(control, text);
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_pDlgWnd && m_pDlgWnd->m_hWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!control) {
    NKDbgPrintfW(u"DDX: no control with id %d\r\n", id);
    Fail();
    return nullptr;
  }
  m_hWndLastControl = control;
  return control;
}

void CDataExchange::Fail() {
  // Focus moves only when saving, to take the user back to the control whose input was refused.
  if (m_bSaveAndValidate && m_hWndLastControl) ::SetFocus(m_hWndLastControl);
  m_bFailed = TRUE;
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // A control that has its window is left alone, so repeated UpdateData calls attach it just once.
  if (pDX->m_bFailed || control.m_hWnd) return;
  HWND window = pDX->PrepareCtrl(id);
  if (!window) return;
  if (!control.SubclassWindow(window)) {
    NKDbgPrintfW(u"DDX_Control: control %d has an object already\r\n", id);
    pDX->Fail();
  }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareEditCtrl(id);
  if (!control) return;
  if (pDX->m_bSaveAndValidate) {
    value = afx_detail::TextOf(control);
  } else {
    SetTextIfChanged(control, value);
  }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareEditCtrl(id);
  if (!control) return;
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    text.Format(u"%d", value);
    SetTextIfChanged(control, text);
    return;
  }
  // Parsed into a local, so value keeps its old number when the text is refused.
  int parsed = 0;
  if (ParseInt(afx_detail::TextOf(control), &parsed)) {
    value = parsed;
    return;
  }
  // The message comes before Fail, so the focus is set on the control after the box has closed.
  CWinApp* app = AfxGetApp();
  ::MessageBoxW(pDX->m_pDlgWnd->m_hWnd, kNotAnInteger, app && app->m_pszAppName ? app->m_pszAppName : u"",
                MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}

BOOL CWnd::UpdateData(BOOL save_and_validate) {
  CDataExchange dx(this, save_and_validate);
  DoDataExchange(&dx);
  // Values stored before a failure are not rolled back; FALSE can mean that some variables are
  // already updated.
  return !dx.m_bFailed;
}

// A window with nothing to exchange inherits this, and its UpdateData succeeds.
void CWnd::DoDataExchange(CDataExchange*) {}
