/*
 * Fills a dialog's controls at start-up, then journals what pen and key input does to them.
 * Start-up binds the members to their controls first, fills them, writes their places and ends
 * with the ready line. After that, input messages are dispatched inside PreTranslateMessage, so
 * command and notify lines come out during handling and a state line follows while the window
 * still exists. Read and Fill move the edit text and the number between controls and members
 * through DoDataExchange.
 */
#include "gallery/gallery_dialog.h"

#include "gallery/gallery_ids.h"
#include "probe/probe_log.h"

namespace gallery {
namespace {

constexpr COLORREF kBackground = RGB(0, 96, 96);

// The place lines come out in this order. An id listed here must exist in the dialog's template,
// because OnInitDialog uses the result of GetDlgItem without a null check.
constexpr int kControls[] = {IDC_PUSH,      IDC_DEFAULT,       IDC_OFF,         IDC_HIDDEN,  IDC_LEFT_TEXT,
                             IDC_CENTRE_TEXT, IDC_RIGHT_TEXT,  IDC_PICTURE,     IDC_EDIT,    IDC_NUMBER,
                             IDC_DROP_DOWN, IDC_DROP_LIST,     IDC_BAR,         IDC_REPORT,  IDC_REPORT_NO_HEADER,
                             IDC_ICONS,     IDC_DOWN,          IDC_UP,          IDC_STEP,    IDC_TOGGLE,
                             IDC_READ,      IDC_FILL};

bool IsInput(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

}  // namespace

BEGIN_MESSAGE_MAP(CGalleryDlg, CDialog)
  ON_BN_CLICKED(IDC_STEP, OnStep)
  ON_BN_CLICKED(IDC_DOWN, OnDown)
  ON_BN_CLICKED(IDC_UP, OnUp)
  ON_BN_CLICKED(IDC_TOGGLE, OnToggle)
  ON_BN_CLICKED(IDC_READ, OnRead)
  ON_BN_CLICKED(IDC_FILL, OnFill)
  ON_MESSAGE(WM_CTLCOLORDLG, OnCtlColorDlg)
END_MESSAGE_MAP()

CGalleryDlg::CGalleryDlg() : CDialog(IDD_GALLERY) { m_background.CreateSolidBrush(kBackground); }

// Runs in both directions: CDialog::OnInitDialog and OnFill copy members to controls, OnRead
// copies controls to members. A number that does not parse stops the exchange, and UpdateData then
// returns FALSE.
void CGalleryDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_PUSH, m_push);
  DDX_Control(pDX, IDC_PICTURE, m_picture);
  DDX_Control(pDX, IDC_EDIT, m_edit);
  DDX_Control(pDX, IDC_DROP_DOWN, m_dropDown);
  DDX_Control(pDX, IDC_DROP_LIST, m_dropList);
  DDX_Control(pDX, IDC_BAR, m_bar);
  DDX_Control(pDX, IDC_REPORT, m_report);
  DDX_Control(pDX, IDC_REPORT_NO_HEADER, m_reportNoHeader);
  DDX_Control(pDX, IDC_ICONS, m_icons);
  DDX_Text(pDX, IDC_EDIT, m_strEdit);
  DDX_Text(pDX, IDC_NUMBER, m_nNumber);
}

BOOL CGalleryDlg::OnInitDialog() {
  // Must come first: it runs DoDataExchange, which attaches the members used below to their
  // windows.
  CDialog::OnInitDialog();
  // The size is in tenths of a point, so 180 is 18 points. The font is a member because the edit
  // uses it without owning it.
  m_editFont.CreatePointFont(180, u"Arial");
  m_edit.SetFont(&m_editFont);
  FillCombos();
  m_bar.SetRange(0, 100);
  m_bar.SetPos(50);
  FillResults(m_report);
  FillResults(m_reportNoHeader);
  FillIcons();
  for (int id : kControls) {
    CRect r;
    GetDlgItem(id)->GetWindowRect(&r);
    probe::Log(u"place %d %d %d %d %d", id, r.left, r.top, r.right, r.bottom);
  }
  probe::Log(u"ready");
  return TRUE;
}

BOOL CGalleryDlg::PreTranslateMessage(MSG* msg) {
  if (!IsInput(msg->message)) return CDialog::PreTranslateMessage(msg);
  // Each pen or key message is handled here, so that the state it leaves can be written.
  if (!CDialog::PreTranslateMessage(msg)) {
    ::TranslateMessage(msg);
    ::DispatchMessageW(msg);
  }
  // Handling the message may have ended the dialog, as Esc does, and LogState needs its controls.
  if (m_hWnd) LogState();
  // TRUE tells the message loop that the message is done; otherwise it would be dispatched a
  // second time.
  return TRUE;
}

BOOL CGalleryDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // Written before the base class runs the handler, so Esc gives "command 2 0" and then "cancel".
  probe::Log(u"command %d %d", static_cast<int>(LOWORD(wparam)), static_cast<int>(HIWORD(wparam)));
  return CDialog::OnCommand(wparam, lparam);
}

BOOL CGalleryDlg::OnNotify(WPARAM wparam, LPARAM lparam, LRESULT* result) {
  const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
  const int id = static_cast<int>(header.idFrom), code = static_cast<int>(header.code);
  // The code decides which larger structure the header begins, so the item is read only for these
  // codes. Printed as int, codes are negative: NM_CLICK is -2.
  if (header.code == NM_CLICK) {
    probe::Log(u"notify %d %d %d", id, code, reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
  } else if (header.code == LVN_ITEMCHANGED || header.code == LVN_ITEMCHANGING) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    probe::Log(u"notify %d %d %d %d", id, code, change.iItem, static_cast<int>(change.uNewState));
  } else {
    probe::Log(u"notify %d %d", id, code);
  }
  return CDialog::OnNotify(wparam, lparam, result);
}

void CGalleryDlg::OnStep() { m_bar.StepIt(); }
void CGalleryDlg::OnDown() { m_icons.Scroll(CSize(0, kSpacingY)); }
void CGalleryDlg::OnUp() { m_icons.Scroll(CSize(0, -kSpacingY)); }

void CGalleryDlg::OnToggle() {
  CWnd* off = GetDlgItem(IDC_OFF);
  off->EnableWindow(!off->IsWindowEnabled());
}

void CGalleryDlg::OnRead() {
  if (UpdateData(TRUE)) {
    probe::Log(u"data edit=%s number=%d", static_cast<LPCWSTR>(m_strEdit), m_nNumber);
  } else {
    probe::Log(u"data refused");
  }
}

void CGalleryDlg::OnFill() {
  m_strEdit = u"filled";
  m_nNumber = 42;
  UpdateData(FALSE);
}

// The system paints with the returned brush after this call, so the brush has to outlive it and is
// kept as a member.
LRESULT CGalleryDlg::OnCtlColorDlg(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(m_background)); }

void CGalleryDlg::OnOK() {
  probe::Log(u"ok");
  CDialog::OnOK();
}

void CGalleryDlg::OnCancel() {
  probe::Log(u"cancel");
  CDialog::OnCancel();
}

void CGalleryDlg::LogState() {
  CString edit, number, drop, list;
  m_edit.GetWindowText(edit);
  GetDlgItem(IDC_NUMBER)->GetWindowText(number);
  m_dropDown.GetWindowText(drop);
  m_dropList.GetWindowText(list);
  // Equal start and end mean a bare caret: "2,2" is the caret after two characters, "0,3" a
  // selection of three.
  int start = 0, end = 0, number_start = 0, number_end = 0;
  m_edit.GetSel(start, end);
  static_cast<CEdit*>(GetDlgItem(IDC_NUMBER))->GetSel(number_start, number_end);
  POINT origin{};
  m_icons.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  HWND focus = ::GetFocus();
  // A combo box is written as index:text:dropped. Text set without choosing an item leaves the
  // index at -1, as in "-1:Midding:1". The icon list is its selected item, or -1, then its
  // vertical scroll origin.
  probe::Log(u"state focus=%d push=%d off=%d edit=%s sel=%d,%d number=%s numsel=%d,%d drop=%d:%s:%d list=%d:%s:%d "
             u"bar=%d report=%d icons=%d@%d",
             focus ? ::GetDlgCtrlID(focus) : 0, (m_push.GetState() & BST_PUSHED) ? 1 : 0,
             GetDlgItem(IDC_OFF)->IsWindowEnabled() ? 1 : 0, static_cast<LPCWSTR>(edit), start, end,
             static_cast<LPCWSTR>(number), number_start, number_end, m_dropDown.GetCurSel(), static_cast<LPCWSTR>(drop),
             m_dropDown.GetDroppedState() ? 1 : 0, m_dropList.GetCurSel(), static_cast<LPCWSTR>(list),
             m_dropList.GetDroppedState() ? 1 : 0, m_bar.GetPos(), m_report.GetNextItem(-1, LVNI_SELECTED),
             m_icons.GetNextItem(-1, LVNI_SELECTED), static_cast<int>(origin.y));
}

}  // namespace gallery
