/*
 * Sets up the page's window and the memory picture that its paints start from. OnInitDialog fixes
 * the order: the serial text must exist before LoadEditionLabels, and the window and the back
 * buffer both take their size from g_boxWindow.
 */
#include "page/edition_dlg.h"

#include <shared/param_store.h>

#include "page/device_id.h"
#include "page/edition_labels.h"
#include "page/edition_skin.h"
#include "page/page_paint.h"
#include "page/resource_ids.h"

BEGIN_MESSAGE_MAP(CEditionDlg, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CEditionDlg::CEditionDlg() : CDialog(IDD_EDITION_PAGE) {
  m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_EDITION));
}

CEditionDlg::~CEditionDlg() {
  // The buffer's DC goes first, so that its bitmap is no longer selected when it goes too.
  m_dcBack.DeleteDC();
}

void CEditionDlg::DoDataExchange(CDataExchange*) {}

BOOL CEditionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadEditionSkin();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  // The serial text that the version file's reading turns into the serial value.
  ExtractSerialNumber(*this);
  MoveWindow(g_boxWindow.left, g_boxWindow.top, g_boxWindow.width, g_boxWindow.height, TRUE);
  ReadTransitionEffect();
  CreateBackBuffer();
  LoadEditionLabels(*this);
  return TRUE;
}

void CEditionDlg::CreateBackBuffer() {
  CClientDC client(this);
  m_dcBack.CreateCompatibleDC(&client);
  // Made compatible with the client DC, since a new memory DC holds a monochrome bitmap and would
  // give a buffer without colour.
  if (m_bmBack.CreateCompatibleBitmap(&client, g_boxWindow.width, g_boxWindow.height)) {
    m_dcBack.SelectObject(&m_bmBack);
  }
  CBitmap picture;
  // Without the picture the page still opens, with the buffer left unfilled.
  if (!picture.LoadBitmap(IDB_EDITION_NORMAL)) return;
  CDC temporary;
  temporary.CreateCompatibleDC(&client);
  CBitmap* previous = temporary.SelectObject(&picture);
  m_dcBack.BitBlt(g_boxWindow.left, g_boxWindow.top, g_boxWindow.width, g_boxWindow.height, &temporary,
                  g_boxWindow.left, g_boxWindow.top, SRCCOPY);
  temporary.SelectObject(previous);
}

// Claims the erasing as done, so no background brush flashes before the paint covers the window.
BOOL CEditionDlg::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CreatePageFont(CFont& font, int height) {
  return font.CreateFont(height, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0x20, u"Arial");
}
