/*
 * Sets up the browser window and releases what it holds. OnInitDialog binds the controls, reads
 * the skin, loads the two full-screen pictures, then places and dresses the list before filling it
 * with the root folder. The skin rectangles and pictures it leaves in the members are what
 * painting and the pen handlers later draw from, so they must be in place before the first paint.
 * The destructor frees the pictures, images, region and icon.
 */
#include "browser/exe_browser_dlg.h"

#include <shared/picture.h>

#include <algorithm>
#include <cstdint>

#include "page/navi_skin.h"
#include "resource_ids.h"
#include "window/leave_keys.h"
#include "window/skinned_window.h"

namespace {

constexpr COLORREF kListGrey = RGB(172, 172, 172);
// The list's inset from the skin's list rectangle.
constexpr int kListInset = 7;

// The list's font, made the first time a browser opens and kept for the program's life.
CFont* ListFont() {
  // One font serves each browser opened, so no browser may delete it. The size is in tenths of a
  // point: 180 is 18 points.
  static CFont* font = nullptr;
  if (!font) {
    font = new CFont;
    font->CreatePointFont(180, u"宋体");
  }
  return font;
}

// Saturates at the int limits, so an extreme skin coordinate cannot wrap round.
int ToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

BEGIN_MESSAGE_MAP(CExeBrowserDlg, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_PAINT()
  ON_NOTIFY(NM_CLICK, IDC_EXE_LIST, OnListClick)
END_MESSAGE_MAP()

CExeBrowserDlg::CExeBrowserDlg(CWnd* parent)
    : CDialog(IDD_EXE_BROWSER, parent),
      m_strNormalPicture(u"\\nandflash\\app\\NaviBigPic\\sel_def.jpg"),
      m_strPressedPicture(u"\\nandflash\\app\\NaviBigPic\\sel_pre.jpg") {
  m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_GUIDEPICK));
}

CExeBrowserDlg::~CExeBrowserDlg() {
  // A browser that never got its window has no list to empty.
  if (m_list.m_hWnd) m_list.DeleteAllItems();
  if (m_hbmNormal) ::DeleteObject(m_hbmNormal);
  if (m_hbmPressed) ::DeleteObject(m_hbmPressed);
  m_imageList.DeleteImageList();
  m_bmpFolder.DeleteObject();
  m_bmpProgram.DeleteObject();
  m_rgnList.DeleteObject();
  if (m_hIcon) ::DestroyIcon(m_hIcon);
}

void CExeBrowserDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXE_LIST, m_list);
  DDX_Control(pDX, IDC_FOLDER_HOLDER, m_folderHolder);
}

// The base call comes first because it runs DoDataExchange, which binds m_list. The SD card's name
// must be known before the root is listed, since the root shows only folders matching it or the
// flash disk.
BOOL CExeBrowserDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadBrowserSkin();
  if (!m_hbmNormal && !JpegToBitmap(m_strNormalPicture, &m_hbmNormal)) m_hbmNormal = nullptr;
  if (!m_hbmPressed && !JpegToBitmap(m_strPressedPicture, &m_hbmPressed)) m_hbmPressed = nullptr;
  PlaceList();
  SetIconView();
  DressList();
  m_strSdFolder = GetSdCardFolderName();
  ListDirectory(u"\\", TRUE);
  MakeFullScreen();
  return TRUE;
}

void CExeBrowserDlg::PlaceList() {
  const RECT& r = m_rcListRect;
  // Widened before the inset is added. The right edge stays where the skin puts it: left 20 and
  // right 520 give a list at 27, 493 wide.
  const std::int64_t left = std::int64_t{r.left} + kListInset;
  m_list.MoveWindow(ToInt(left), r.top, ToInt(std::int64_t{r.right} - left), SkinSpan(r.top, r.bottom), TRUE);
  m_rgnList.CreateRectRgnIndirect(&m_rcListNoSliderRect);
  m_list.SetWindowRgn(m_rgnList, TRUE);
}

void CExeBrowserDlg::SetIconView() {
  // LVS_ICON is zero, so clearing the type bits is enough to select the large-icon view.
  const LONG style = ::GetWindowLongW(m_list.m_hWnd, GWL_STYLE);
  ::SetWindowLongW(m_list.m_hWnd, GWL_STYLE, style & ~static_cast<LONG>(LVS_TYPEMASK));
}

void CExeBrowserDlg::DressList() {
  m_imageList.Create(50, 50, ILC_COLORDDB | ILC_MASK, 1, 1000);
  m_bmpFolder.LoadBitmap(IDB_FOLDER);
  m_bmpProgram.LoadBitmap(IDB_PROGRAM);
  // The order fixes the indexes: folder 0, program 1, as BROWSER_IMAGE_FOLDER and
  // BROWSER_IMAGE_PROGRAM expect.
  m_imageList.Add(&m_bmpFolder, nullptr);
  m_imageList.Add(&m_bmpProgram, nullptr);
  m_list.SetTextBkColor(kListGrey);
  m_list.SetTextColor(0);
  m_list.SetBkColor(kListGrey);
  m_list.SetFont(ListFont(), TRUE);
  m_list.SetImageList(&m_imageList, LVSIL_NORMAL);
  // The vertical spacing is also the scroll buttons' step, so a tap moves the list by one row.
  m_list.SetIconSpacing(m_nIconSpacingX, m_nIconSpacingY);
}

BOOL CExeBrowserDlg::DestroyWindow() { return CDialog::DestroyWindow(); }

BOOL CExeBrowserDlg::PreTranslateMessage(MSG* msg) {
  if (!TakeLeaveKey(msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

void CExeBrowserDlg::MakeFullScreen() { MakeWindowFullScreen(*this, &m_nScreenWidth, &m_nScreenHeight); }

void CExeBrowserDlg::BlitRectToWindow(HBITMAP picture, int x, int y, int width, int height) {
  BlitPictureToWindow(*this, m_bmpBlit, picture, x, y, width, height);
}

void CExeBrowserDlg::BlitRectToWindow(HBITMAP picture, const RECT& rect) {
  BlitRectToWindow(picture, rect.left, rect.top, SkinSpan(rect.left, rect.right), SkinSpan(rect.top, rect.bottom));
}

// Reports the background as erased, which avoids a flash before OnPaint covers it with the
// picture.
BOOL CExeBrowserDlg::OnEraseBkgnd(CDC*) { return TRUE; }
void CExeBrowserDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { CDialog::OnKeyDown(nChar, nRepCnt, nFlags); }
void CExeBrowserDlg::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) { CDialog::OnKeyUp(nChar, nRepCnt, nFlags); }
void CExeBrowserDlg::OnMouseMove(UINT nFlags, CPoint point) { CDialog::OnMouseMove(nFlags, point); }
