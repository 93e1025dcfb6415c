/*
 * Brings the picker page up, keeps its idle timer running while it is open and releases its
 * pictures and icon at the end. OnInitDialog loads the skin and pictures, takes the stored path
 * and auto-run switch, and starts the timer last. From then on each tick advances the idle count,
 * and a key-up handled here resets it. The path lives in a global, the switch in a member.
 */
#include "page/navi_setting_dlg.h"

#include <shared/picture.h>

#include "idle/backlight.h"
#include "idle/idle_timeouts.h"
#include "page/navi_skin.h"
#include "page/navi_store.h"
#include "page/page_texts.h"
#include "resource_ids.h"
#include "window/leave_keys.h"
#include "window/skinned_window.h"

BEGIN_MESSAGE_MAP(CNaviSettingDlg, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_PAINT()
  ON_WM_DESTROY()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CNaviSettingDlg::CNaviSettingDlg()
    : CDialog(IDD_NAVI_SETTING),
      m_strNormalPicture(u"\\nandflash\\app\\NaviBigPic\\navig_def.jpg"),
      m_strPressedPicture(u"\\nandflash\\app\\NaviBigPic\\navig_pre.jpg") {
  m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_GUIDEPICK));
  // Measured once, before the page can dim anything, so that dimming and waking use the same
  // number of steps. The division drops the remainder: level 57 gives 5 steps, and a driver that
  // does not open gives 0.
  m_nBacklightSteps = GetBacklightLevel() / 10;
}

CNaviSettingDlg::~CNaviSettingDlg() {
  if (m_hbmNormal) ::DeleteObject(m_hbmNormal);
  if (m_hbmPressed) ::DeleteObject(m_hbmPressed);
  if (m_hIcon) ::DestroyIcon(m_hIcon);
}

// The page binds no child controls.
void CNaviSettingDlg::DoDataExchange(CDataExchange*) {}

BOOL CNaviSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  MakeFullScreen();
  LoadNaviSkin();
  // A picture that fails to load leaves a null handle, which the destructor skips.
  if (!JpegToBitmap(m_strNormalPicture, &m_hbmNormal)) m_hbmNormal = nullptr;
  if (!JpegToBitmap(m_strPressedPicture, &m_hbmPressed)) m_hbmPressed = nullptr;
  g_strNaviPath = ReadStoredNaviPath();
  m_bAutoRun = ReadStoredAutoRun();
  KeepTransitionReadable();
  // Both limits start at 0 in the class, so they are filled before the timer starts.
  ReadIdleTimeouts();
  SetTimer(IDLE_TIMER_ID, IDLE_TICK_MS, nullptr);
  return TRUE;
}

BOOL CNaviSettingDlg::DestroyWindow() {
  // The timer belongs to the window, so it is stopped while the handle still exists.
  KillTimer(IDLE_TIMER_ID);
  return CDialog::DestroyWindow();
}

BOOL CNaviSettingDlg::PreTranslateMessage(MSG* msg) {
  // Messages that TakeLeaveKey does not take skip CDialog's own key translation and go on to
  // normal dispatch.
  if (!TakeLeaveKey(msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

void CNaviSettingDlg::MakeFullScreen() { MakeWindowFullScreen(*this, &m_nScreenWidth, &m_nScreenHeight); }

void CNaviSettingDlg::BlitRectToWindow(HBITMAP picture, int x, int y, int width, int height) {
  BlitPictureToWindow(*this, m_bmpBlit, picture, x, y, width, height);
}

void CNaviSettingDlg::BlitRectToWindow(HBITMAP picture, const RECT& rect) {
  BlitRectToWindow(picture, rect.left, rect.top, SkinSpan(rect.left, rect.right), SkinSpan(rect.top, rect.bottom));
}

BOOL CNaviSettingDlg::OnEraseBkgnd(CDC*) { return TRUE; }
// A key going down does not end the idle period; its release does, in OnKeyUp.
void CNaviSettingDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { CDialog::OnKeyDown(nChar, nRepCnt, nFlags); }
void CNaviSettingDlg::OnMouseMove(UINT nFlags, CPoint point) { CDialog::OnMouseMove(nFlags, point); }
void CNaviSettingDlg::OnDestroy() { CDialog::OnDestroy(); }

void CNaviSettingDlg::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Runs before the base handler, whichever key was released.
  IdleResetAndWake();
  CDialog::OnKeyUp(nChar, nRepCnt, nFlags);
}
