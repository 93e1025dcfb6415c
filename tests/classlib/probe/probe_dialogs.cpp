/*
 * Runs two modal dialogs whose handlers write their steps to the journal, so that a test can
 * follow the order of events from outside. The page sets its icon, title and timer in
 * OnInitDialog; later a pen release picks one of four actions by its place. Two of these run
 * another modal loop inside the handler, and that loop goes on dispatching the page's timer, so
 * ticks also appear while the nested dialog or the message box is open.
 */
#include "probe/probe_dialogs.h"

#include "probe/probe_ids.h"
#include "probe/probe_log.h"

namespace probe {
namespace {

constexpr UINT kTickTimer = 1;
constexpr UINT kTickMs = 200;
constexpr int kStripWidth = 120;
constexpr int kStripHeight = 20;

}  // namespace

void LogStart(const char16_t* what, CDialog& dialog) {
  CRect client;
  dialog.GetClientRect(&client);
  // A rectangle of 4 x 8 dialog units maps to the base units themselves, since x is scaled by base
  // / 4 and y by base / 8: a base of 8 x 15 gives 8 and 15.
  CRect units(0, 0, 4, 8);
  dialog.MapDialogRect(&units);
  Log(u"%s started %d x %d units %d %d", what, client.Width(), client.Height(), units.right, units.bottom);
}

BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_WM_LBUTTONUP()
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDC_PROBE_DEFAULT, OnDefault)
END_MESSAGE_MAP()

CProbeDlg::CProbeDlg() : CDialog(IDD_PROBE_MAIN) { m_hIcon = AfxGetApp()->LoadIcon(IDI_PROBE); }

CProbeDlg::~CProbeDlg() {
  if (m_hIcon) DestroyIcon(m_hIcon);
}

BOOL CProbeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  bool kept = m_hIcon && SendMessage(WM_GETICON, ICON_BIG, 0) == reinterpret_cast<LRESULT>(m_hIcon);
  Log(u"icon %s", kept ? u"kept" : u"missing");
  WCHAR title[64];
  LoadStringW(AfxGetResourceHandle(), IDS_PROBE_TITLE, title, 64);
  SetWindowText(title);
  SetTimer(kTickTimer, kTickMs, nullptr);
  LogStart(u"main", *this);
  return TRUE;
}

void CProbeDlg::OnPaint() {
  CPaintDC dc(this);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap strip;
  strip.LoadBitmap(IDB_PROBE_STRIP);
  CBitmap* old = memory.SelectObject(&strip);
  dc.BitBlt(0, 0, kStripWidth, kStripHeight, &memory, 0, 0, SRCCOPY);
  // The bitmap is declared after the memory DC and so destroyed before it; it must be selected out
  // first.
  memory.SelectObject(old);
  CFont font;
  font.CreatePointFont(100, u"Arial");
  CFont* old_font = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(4, kStripHeight + 10, CString(u"Class library probe"));
  dc.SelectObject(old_font);
}

void CProbeDlg::OnTimer(UINT) { Log(u"tick %d", ++m_nTicks); }

void CProbeDlg::OnLButtonUp(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  // At a width of 400, x 99 gives 0, x 100 gives 1 and x 399 gives 3, which the default case
  // takes.
  switch (point.x * 4 / client.Width()) {
    case 0: {
      CNestedDlg nested(this);
      Log(u"nested returned %d", nested.DoModal());
      break;
    }
    case 1:
      Log(u"box returned %d", MessageBox(u"Probe text", u"Probe box"));
      break;
    case 2:
      Log(u"destroying");
      DestroyWindow();
      break;
    default:
      Log(u"quitting 5");
      PostQuitMessage(5);
      break;
  }
  // The default processing still comes, also after the window went.
  Default();
}

void CProbeDlg::OnDestroy() {
  KillTimer(kTickTimer);
  Log(u"destroyed");
  CDialog::OnDestroy();
}

void CProbeDlg::OnDefault() { Log(u"clicked %d", IDC_PROBE_DEFAULT); }

void CProbeDlg::OnOK() {
  Log(u"ok");
  CDialog::OnOK();
}

void CProbeDlg::OnCancel() {
  Log(u"cancel");
  CDialog::OnCancel();
}

BEGIN_MESSAGE_MAP(CNestedDlg, CDialog)
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CNestedDlg::CNestedDlg(CWnd* parent) : CDialog(IDD_PROBE_NESTED, parent) {}

BOOL CNestedDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LogStart(u"nested", *this);
  return TRUE;
}

void CNestedDlg::OnLButtonUp(UINT, CPoint) {
  Log(u"nested quitting 7");
  // The quit ends the nested loop and then the page's: both DoModal calls return -1, and the exit
  // code is 7.
  PostQuitMessage(7);
}

}  // namespace probe
