// CDialog: made from its template by the platform's dialog manager, routed through the
// message map from its first message on, run modally or not.
#include "classlib/cdialog.h"

#include "classlib/cwinapp.h"

namespace {

// The dialog being made: the first message its dialog procedure sees binds it.
CDialog* g_dialog_being_made = nullptr;

// Popups are owned by top-level windows: the parent's, else the main window's.
HWND OwnerFor(CWnd* parent, const CWnd* self) {
  HWND owner = parent ? parent->m_hWnd : nullptr;
  if (!owner) {
    CWnd* main = AfxGetMainWnd();
    if (main && main != self) owner = main->m_hWnd;
  }
  while (owner && (::GetWindowLongW(owner, GWL_STYLE) & WS_CHILD)) owner = ::GetParent(owner);
  return owner;
}

bool Within(HWND outer, HWND inner) {
  for (HWND h = inner; h; h = ::GetParent(h))
    if (h == outer) return true;
  return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT template_id, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(template_id)), m_pParentWnd(parent) {}

CDialog::CDialog(LPCWSTR template_name, CWnd* parent) : m_lpszTemplateName(template_name), m_pParentWnd(parent) {}

BOOL CALLBACK CDialog::AfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (g_dialog_being_made && !CWnd::FromHandlePermanent(hwnd)) {
    CDialog* dialog = g_dialog_being_made;
    g_dialog_being_made = nullptr;
    dialog->SubclassWindow(hwnd);
  }
  if (message != WM_INITDIALOG) return FALSE;
  auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd));
  return dialog ? dialog->OnInitDialog() : TRUE;
}

HWND CDialog::CreateFromTemplate(HWND owner) {
  if (m_hWnd || !m_lpszTemplateName) return nullptr;
  CDialog* outer = g_dialog_being_made;
  g_dialog_being_made = this;
  HWND hwnd = ::CreateDialogParamW(AfxGetResourceHandle(), m_lpszTemplateName, owner, &CDialog::AfxDlgProc, 0);
  g_dialog_being_made = outer;
  return hwnd && m_hWnd == hwnd ? hwnd : nullptr;
}

BOOL CDialog::Create(UINT template_id, CWnd* parent) { return Create(MAKEINTRESOURCEW(template_id), parent); }

BOOL CDialog::Create(LPCWSTR template_name, CWnd* parent) {
  m_lpszTemplateName = template_name;
  m_pParentWnd = parent;
  return CreateFromTemplate(OwnerFor(parent, this)) != nullptr;
}

int CDialog::DoModal() {
  if (m_hWnd || m_bInModalLoop) return -1;
  HWND owner = OwnerFor(m_pParentWnd, this);
  // The owner's focus comes back to it when the dialog is over, as the platform restores it.
  HWND focus_before = ::GetFocus();
  bool disabled = owner && ::IsWindowEnabled(owner);
  if (disabled) ::EnableWindow(owner, FALSE);
  m_nModalResult = -1;
  // Set before the dialog is made: its OnInitDialog may end it already.
  m_bContinueModal = true;
  int result = -1;
  if (CreateFromTemplate(owner)) {
    if (!::IsWindowVisible(m_hWnd)) {
      // A dialog its template leaves hidden shows when its loop starts, its focus kept.
      HWND focus = ::GetFocus();
      ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
      ::SetFocus(focus && Within(m_hWnd, focus) ? focus : m_hWnd);
    }
    result = RunModalLoop();
  }
  // The owner comes back before the dialog goes, so that it is the one brought to the front.
  if (disabled && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
  if (m_hWnd) DestroyWindow();
  if (owner && ::IsWindow(owner)) {
    ::SetForegroundWindow(owner);
    if (focus_before && focus_before != owner && Within(owner, focus_before)) ::SetFocus(focus_before);
  }
  return result;
}

int CDialog::RunModalLoop() {
  m_bInModalLoop = true;
  while (m_bContinueModal && m_hWnd) {
    if (!AfxPumpMessage()) {
      // The quit is for the loops outside this one too.
      ::PostQuitMessage(static_cast<int>(AfxGetCurrentMessage()->wParam));
      m_bInModalLoop = false;
      return -1;
    }
  }
  m_bInModalLoop = false;
  return m_nModalResult;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  m_bContinueModal = false;
  if (m_hWnd) ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    NKDbgPrintfW(u"CDialog: the dialog data could not be exchanged\r\n");
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (!m_hWnd) return FALSE;
  bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
               (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  return input && ::IsDialogMessageW(m_hWnd, msg);
}

void CDialog::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }
