/*
 * Sets up the game window and routes its buttons to the handlers. The base OnInitDialog runs the
 * first data exchange, which attaches the control members; after that the icon, font, bar range,
 * captions, levels and result columns are set through them. Later, UpdateData carries the
 * expression between the edit box and m_strExpression by way of DoDataExchange.
 */
#include "game/cardcalc_dlg.h"

#include "expression/check_expression.h"
#include "game/game_texts.h"
#include "game/levels.h"
#include "game/resource_ids.h"

namespace {

using SetLayeredWindowAttributesProc = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

constexpr int kPictureIds[4] = {IDC_PICTURE0, IDC_PICTURE1, IDC_PICTURE2, IDC_PICTURE3};

}  // namespace

// OnKey's argument is a place in KeySymbols, so key 1 is OnKey<0> and key 0 is OnKey<9>. A change
// of that table's order has to be repeated here.
BEGIN_MESSAGE_MAP(CCardcalcDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_LBUTTONUP()
  ON_BN_CLICKED(IDC_START, OnStartGame)
  ON_BN_CLICKED(IDC_CALCULATE, OnCalculateExpression)
  ON_BN_CLICKED(IDC_SKIP, OnSkip)
  ON_BN_CLICKED(IDC_KEY_1, OnKey<0>)
  ON_BN_CLICKED(IDC_KEY_2, OnKey<1>)
  ON_BN_CLICKED(IDC_KEY_3, OnKey<2>)
  ON_BN_CLICKED(IDC_KEY_4, OnKey<3>)
  ON_BN_CLICKED(IDC_KEY_5, OnKey<4>)
  ON_BN_CLICKED(IDC_KEY_6, OnKey<5>)
  ON_BN_CLICKED(IDC_KEY_7, OnKey<6>)
  ON_BN_CLICKED(IDC_KEY_8, OnKey<7>)
  ON_BN_CLICKED(IDC_KEY_9, OnKey<8>)
  ON_BN_CLICKED(IDC_KEY_0, OnKey<9>)
  ON_BN_CLICKED(IDC_KEY_PLUS, OnKey<10>)
  ON_BN_CLICKED(IDC_KEY_MINUS, OnKey<11>)
  ON_BN_CLICKED(IDC_KEY_TIMES, OnKey<12>)
  ON_BN_CLICKED(IDC_KEY_DIVIDE, OnKey<13>)
  ON_BN_CLICKED(IDC_KEY_OPEN, OnKey<14>)
  ON_BN_CLICKED(IDC_KEY_CLOSE, OnKey<15>)
  ON_BN_CLICKED(IDC_KEY_BACKSPACE, OnBackspace)
END_MESSAGE_MAP()

CCardcalcDlg::CCardcalcDlg(CWnd* pParent) : CDialog(IDD_CARDCALC_DIALOG, pParent) {
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

CCardcalcDlg::~CCardcalcDlg() = default;

void CCardcalcDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int k = 0; k < 4; ++k) DDX_Control(pDX, kPictureIds[k], m_pictures[k]);
  // Copied in both directions: a handler calls UpdateData(TRUE) before it changes the string, or
  // text typed since the last exchange is lost.
  DDX_Text(pDX, IDC_EXPRESSION, m_strExpression);
  DDX_Control(pDX, IDC_COUNT_DOWN, m_progressCountDown);
  DDX_Control(pDX, IDC_RESULTS, m_listResults);
  DDX_Control(pDX, IDC_LEVEL, m_comboLevel);
}

BOOL CCardcalcDlg::OnInitDialog() {
  // Has to come first, since the control members have no window until its data exchange has run.
  CDialog::OnInitDialog();

  ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, ::GetWindowLongW(m_hWnd, GWL_EXSTYLE) ^ WS_EX_LAYERED);
  // Looked up by name at run time, so a system without the DLL or the function skips this step
  // instead of failing to load the program.
  if (HMODULE user = ::LoadLibrary(u"User32.DLL")) {
    auto setLayered =
        reinterpret_cast<SetLayeredWindowAttributesProc>(::GetProcAddress(user, u"SetLayeredWindowAttributes"));
    if (setLayered) setLayered(m_hWnd, 0, 0, LWA_ALPHA);
    ::FreeLibrary(user);
  }

  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  SetWindowText(kWindowTitle);

  // The size is in tenths of a point, so 180 is 18 points.
  m_fontExpression.CreatePointFont(180, u"Arial");
  GetDlgItem(IDC_EXPRESSION)->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontExpression.GetSafeHandle()),
                                          TRUE);
  // A deal sets the bar to 1 and each step adds 10: 11, 21, up to 91, then 100, where the range
  // caps it. The step that finds 100 ends the game.
  m_progressCountDown.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));

  if constexpr (kChineseBuild) {
    GetDlgItem(IDC_START)->SetWindowText(kStartCaption);
    GetDlgItem(IDC_CALCULATE)->SetWindowText(kCalculateCaption);
    GetDlgItem(IDC_SKIP)->SetWindowText(kSkipCaption);
    GetDlgItem(IDC_COUNT_DOWN_LABEL)->SetWindowText(kCountDownCaption);
  }

  for (const Level& level : kLevels) m_comboLevel.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(level.name));
  if constexpr (kChineseBuild) {
    m_comboLevel.SendMessage(CB_SETCURSEL, 2);
  } else {
    // Setting the text is enough, because OnStartGame reads the box's text and not its selection.
    m_comboLevel.SetWindowText(kLevels[1].name);
  }

  m_listResults.InsertColumn(0, kNumberColumn, LVCFMT_LEFT, 50);
  m_listResults.InsertColumn(1, kResultColumn, LVCFMT_LEFT, 100);

  MoveWindow(0, 0, 800, 480, TRUE);
  return TRUE;
}

CString CCardcalcDlg::CheckExpression(CString s, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  // The leading :: picks the free function; without it the method would call itself.
  return ::CheckExpression(s, a, b, c, d);
}
