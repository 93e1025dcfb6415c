/*
 * Builds the game's dialog and connects its buttons to the engine. The constructor loads the
 * pictures into memory DCs; OnInitDialog then sizes the window, lays out the buttons, hands all
 * the DCs to the engine and starts a game. The button handlers change the engine's state first and
 * refresh the "Undo" button afterwards.
 */
#include "window/five_chess_dlg.h"

#include "window/resource_ids.h"

BEGIN_MESSAGE_MAP(CFiveChessDlg, CDialog)
  ON_BN_CLICKED(IDC_NEW_GAME, OnNewGame)
  ON_BN_CLICKED(IDC_UNDO, OnUndo)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 456;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// A picture that fails to load leaves its DC without one: the drawing from it shows nothing.
void LoadPicture(CDC& dc, UINT id) {
  HBITMAP picture = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
  dc.Attach(::CreateCompatibleDC(nullptr));
  if (picture != nullptr && dc.m_hDC != nullptr) dc.SelectObject(picture);
}

void LoadPicture(CMemoryDC& dc, UINT id, int width, int height) {
  LoadPicture(static_cast<CDC&>(dc), id);
  // The size is recorded even if the picture did not load, so GetSize says nothing about success.
  dc.SetSize(width, height);
}

}  // namespace

CFiveChessDlg::CFiveChessDlg() : CDialog(IDD_FIVESTONE) {
  LoadPicture(m_dcBoard, IDB_BOARD, 400, 400);
  // The stones' bitmaps are 16 x 17; their recorded size is 16 x 16.
  LoadPicture(m_dcDarkStone, IDB_DARK_STONE, 16, 16);
  LoadPicture(m_dcLightStone, IDB_LIGHT_STONE, 16, 16);
  LoadPicture(m_dcMask, IDB_STONE_MASK, 16, 16);
  LoadPicture(m_dcMarker, IDB_MARKER, 16, 16);
  m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_FIVESTONE));
}

CFiveChessDlg::~CFiveChessDlg() {
  // Detach empties the member, so that its own destructor does not delete a DC that has to be
  // released instead.
  if (m_dcWindow.m_hDC != nullptr) ::ReleaseDC(m_hWnd, m_dcWindow.Detach());
}

void CFiveChessDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_UNDO, m_btnUndo);
  DDX_Control(pDX, IDC_NEW_GAME, m_btnNewGame);
}

BOOL CFiveChessDlg::OnInitDialog() {
  // The base class runs DoDataExchange, which ties the two button members to their controls; they
  // cannot be moved or titled before that.
  CDialog::OnInitDialog();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  SetWindowPos(this, 0, 0, kWindowWidth, kWindowHeight, SWP_SHOWWINDOW);
  CRect client;
  // Measured after the resize, since both buttons are placed from the final client size: at h - 28
  // and 23 high, they end 5 pixels above the bottom.
  GetClientRect(&client);
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  m_btnNewGame.MoveWindow(210, h - 28, kButtonWidth, kButtonHeight, TRUE);
  m_btnNewGame.SetWindowText(u"New Game");
  m_btnUndo.MoveWindow(w - 283, h - 28, kButtonWidth, kButtonHeight, TRUE);
  m_btnUndo.SetWindowText(u"Undo");
  LoadPicture(m_dcTitle, IDB_TITLE_STRIP);
  SetWindowText(u"Zodu Rerer v1.0");
  m_engine.SetLevelAndMode();
  m_dcWindow.Attach(::GetDC(m_hWnd));
  // Later calls such as RedrawBoard take no DC, so the engine must have them all by now, with the
  // window's own already attached.
  m_engine.BindDCs(&m_dcBoard, &m_dcDarkStone, &m_dcLightStone, &m_dcMask, &m_dcMarker, &m_dcWindow);
  m_engine.NewGame();
  EnableUndo();
  return TRUE;
}

// Nothing watches the history, so the handlers that change it call this afterwards. After a win
// OnLButtonDown disables the button directly instead.
void CFiveChessDlg::EnableUndo() { m_btnUndo.EnableWindow(m_engine.HasHistory()); }

void CFiveChessDlg::OnNewGame() {
  InvalidateRect(nullptr, TRUE);
  m_engine.NewGame();
  EnableUndo();
}

void CFiveChessDlg::OnUndo() {
  m_engine.UndoMove();
  EnableUndo();
}
