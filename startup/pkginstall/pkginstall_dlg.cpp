/*
 * Runs the updater's full-screen page and the update itself. Setup measures the screen and
 * composes two images of the page, one with the buttons normal and one with them pressed; painting
 * and pen handling then only copy rectangles out of these. The first paint starts the update, and
 * the update button can start it again. An update opens the package, clears the target partition
 * and unpacks the entries while the progress bar is drawn; a result of 1 closes the page and 0
 * leaves it open.
 */
#include "pkginstall_dlg.h"

#include "button_layout.h"
#include "pkginstall_ids.h"
#include "progress_bar.h"
#include "target_partition.h"
#include "update_package.h"

namespace {

// The page's pictures are drawn for a 480 x 272 screen.
constexpr int kImageWidth = 480;
constexpr int kImageHeight = 272;
constexpr COLORREF kTextColour = RGB(0, 0, 155);
constexpr COLORREF kBarColour = RGB(255, 0, 155);
// The progress track, and the message line the update's texts are shown on.
constexpr int kTrackLeft = ProgressBar::kLeft, kTrackTop = ProgressBar::kTop, kTrackBottom = ProgressBar::kBottom;
constexpr int kMessageX = 30, kMessageY = 100, kMessageWidth = 400, kMessageHeight = 20;
constexpr int kMessageTextHeight = 18;

// The bitmap resource in a memory DC compatible with `like`, for the time of `use`.
template <class Use>
void WithBitmap(CDC& like, UINT bitmap, Use use) {
  CBitmap picture;
  picture.LoadBitmap(bitmap);
  CDC source;
  source.CreateCompatibleDC(&like);
  CBitmap* old = source.SelectObject(&picture);
  use(source);
  // The picture must not be selected in a DC when its destructor deletes it, so the old bitmap
  // goes back first.
  source.SelectObject(old);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPkginstallDlg, CDialog)
  ON_BN_CLICKED(IDC_BUTTON1, OnButton1)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CPkginstallDlg::CPkginstallDlg() : CDialog(IDD_PKGINSTALL) {
  m_hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

CPkginstallDlg::~CPkginstallDlg() {
  if (m_hIcon) DestroyIcon(m_hIcon);
}

void CPkginstallDlg::DoDataExchange(CDataExchange*) {}

BOOL CPkginstallDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  m_nPercent = 0;
  {
    CClientDC dc(this);
    m_nWidth = dc.GetDeviceCaps(HORZRES);
    m_nHeight = dc.GetDeviceCaps(VERTRES);
  }
  MoveWindow(0, 0, m_nWidth, m_nHeight, TRUE);
  // The button places depend on m_nWidth and m_nHeight, so the screen has to be measured first. On
  // 480 x 272 both buttons span rows 196 to 222.
  BuildButtonImages();
  m_bUpdateStarted = FALSE;
  return TRUE;
}

void CPkginstallDlg::OnButton1() {}

void CPkginstallDlg::DrawMessage(int x, int y, LPCWSTR text, int height, COLORREF colour) {
  CClientDC dc(this);
  CFont font;
  font.CreateFont(height, 0, 0, 0, 4000, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0x20, u"Tahoma");
  CFont* old = dc.SelectObject(&font);
  dc.SetTextColor(colour);
  dc.SetBkMode(TRANSPARENT);
  dc.ExtTextOut(x, y, ETO_OPAQUE, nullptr, text, static_cast<UINT>(wcslen(text)), nullptr);
  // Deselects the font before its destructor deletes it.
  dc.SelectObject(old);
}

void CPkginstallDlg::ClearMessage(UINT bitmap, int x, int y, int width, int height, int source_x, int source_y) {
  CClientDC dc(this);
  WithBitmap(dc, bitmap, [&](CDC& source) { dc.BitBlt(x, y, width, height, &source, source_x, source_y, SRCCOPY); });
}

void CPkginstallDlg::ShowMessage(LPCWSTR text) {
  // The text is drawn with a transparent background, so an earlier message would show through.
  // Copying the same rectangle of the background picture over it erases it, which works because
  // the page shows that picture from (0, 0).
  ClearMessage(IDB_BACKGROUND, kMessageX, kMessageY, kMessageWidth, kMessageHeight, kMessageX, kMessageY);
  DrawMessage(kMessageX, kMessageY, text, kMessageTextHeight, kTextColour);
}

void CPkginstallDlg::BuildImage(CDC& image, int left, int top, int right, int bottom, UINT bitmap) {
  CClientDC dc(this);
  // The bitmap is picked by the address of the DC passed in: m_dcNormal gets m_bmNormal and any
  // other DC gets m_bmPressed. It is a member because it stays selected in the image after this
  // call.
  CBitmap& surface = &image == &m_dcNormal ? m_bmNormal : m_bmPressed;
  image.CreateCompatibleDC(&dc);
  // Made compatible with the window's DC, not with the image: a new memory DC holds a monochrome
  // bitmap, and a surface matched to it would lose its colours.
  surface.CreateCompatibleBitmap(&dc, right - left, bottom - top);
  image.SelectObject(&surface);
  WithBitmap(dc, bitmap, [&](CDC& source) {
    image.BitBlt(left, top, right - left, bottom - top, &source, left, top, SRCCOPY);
  });
}

void CPkginstallDlg::DrawBitmapAt(CDC& image, int left, int top, int right, int bottom, UINT bitmap) {
  WithBitmap(image, bitmap, [&](CDC& source) {
    image.BitBlt(left, top, right - left, bottom - top, &source, 0, 0, SRCCOPY);
  });
}

void CPkginstallDlg::ShowImageRect(CDC& image, int left, int top, int right, int bottom) {
  CClientDC dc(this);
  // An image is laid out like the page, so one pair of coordinates serves as both source and
  // target.
  dc.BitBlt(left, top, right - left, bottom - top, &image, left, top, SRCCOPY);
}

void CPkginstallDlg::BuildButtonImages() {
  const RECT back = ButtonRect(kReturnButton, m_nWidth, m_nHeight);
  const RECT update = ButtonRect(kUpdateButton, m_nWidth, m_nHeight);
  // BuildImage creates the DC and its surface, so it has to come before the buttons are drawn on
  // them.
  BuildImage(m_dcNormal, 0, 0, kImageWidth, kImageHeight, IDB_BACKGROUND);
  DrawBitmapAt(m_dcNormal, back.left, back.top, back.right, back.bottom, IDB_RETURN_NORMAL);
  DrawBitmapAt(m_dcNormal, update.left, update.top, update.right, update.bottom, IDB_UPDATE_NORMAL);
  BuildImage(m_dcPressed, 0, 0, kImageWidth, kImageHeight, IDB_BACKGROUND);
  DrawBitmapAt(m_dcPressed, back.left, back.top, back.right, back.bottom, IDB_RETURN_PRESSED);
  DrawBitmapAt(m_dcPressed, update.left, update.top, update.right, update.bottom, IDB_UPDATE_PRESSED);
}

// On a hit this also stores the button's rectangle in m_rcButton. On a miss the old rectangle
// stays there, so callers use it only after checking the result.
int CPkginstallDlg::HitTestButton(int x, int y) { return ButtonAt(x, y, m_nWidth, m_nHeight, &m_rcButton); }

void CPkginstallDlg::OnPaint() {
  {
    // The block ends the painting before the update starts, which draws through a client DC of its
    // own.
    CPaintDC dc(this);
    dc.BitBlt(0, 0, kImageWidth, kImageHeight, &m_dcNormal, 0, 0, SRCCOPY);
    DrawMessage(70, 10, u"Application Update", 19, kTextColour);
    // Taken as a brush object, not a stock object: the brush it replaces comes back as a brush.
    CBrush* old = dc.SelectObject(CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    dc.Rectangle(kTrackLeft, kTrackTop, m_nWidth - 30, kTrackBottom);
    dc.SelectObject(old);
  }
  if (!m_bUpdateStarted) {
    // Set before the call, so a repaint that comes while the update runs, or after it failed, does
    // not start another.
    m_bUpdateStarted = TRUE;
    if (RunUpdate() == 1) DestroyWindow();
  }
}

void CPkginstallDlg::OnLButtonDown(UINT flags, CPoint point) {
  m_nPressed = HitTestButton(point.x, point.y);
  if (m_nPressed != kNoButton) ShowImageRect(m_dcPressed, m_rcButton);
  CDialog::OnLButtonDown(flags, point);
}

void CPkginstallDlg::OnMouseMove(UINT flags, CPoint point) {
  if (HitTestButton(point.x, point.y) != m_nPressed) {
    // A press that leaves its button is over: it does not come back with the pen.
    if (m_nPressed != kNoButton) {
      // The rectangle is worked out again from m_nPressed because the hit test above may just have
      // put the other button's into m_rcButton.
      ShowImageRect(m_dcNormal, ButtonRect(static_cast<PageButton>(m_nPressed), m_nWidth, m_nHeight));
    }
    m_nPressed = kNoButton;
  }
  CDialog::OnMouseMove(flags, point);
}

void CPkginstallDlg::OnLButtonUp(UINT flags, CPoint point) {
  // Only a press that began on a button and has not left it gets past this line.
  if (m_nPressed == kNoButton) return;
  // The point of release decides: outside both buttons this becomes kNoButton and nothing is
  // started.
  m_nPressed = HitTestButton(point.x, point.y);
  if (m_nPressed != kNoButton) ShowImageRect(m_dcNormal, m_rcButton);
  if (m_nPressed == kReturnButton) {
    DestroyWindow();
  } else if (m_nPressed == kUpdateButton) {
    if (RunUpdate() == 1) DestroyWindow();
  }
  CDialog::OnLButtonUp(flags, point);
}

void CPkginstallDlg::OnCancelMode() { CDialog::OnCancelMode(); }

void CPkginstallDlg::WipeTargetPartition() {
  // The message appears only once the clearing has returned true; otherwise the line keeps what it
  // showed.
  if (ClearTargetPartition()) ShowMessage(u"Updating system now, Please waiting for 2 min!");
}

// Returns 1 only when all entries were unpacked, and 0 on the other paths, where the page stays
// open and the button can start another try.
int CPkginstallDlg::RunUpdate() {
  CClientDC dc(this);
  CBrush bar(kBarColour);
  CBrush* old_brush = dc.SelectObject(&bar);
  // Each return goes through this, since the bar brush is destroyed at the end of the function and
  // must be out of the DC by then.
  const auto end = [&](int result) {
    dc.SelectObject(old_brush);
    return result;
  };

  UpdatePackage package;
  switch (OpenUpdatePackage(&package)) {
    case PackageOpening::kMissing:
      ShowMessage(u"No  source file, Please copy 'UPAPP.SRC' to SD card");
      return end(0);
    case PackageOpening::kUnopenable:
      return end(0);
    case PackageOpening::kWrongHeader:
      ShowMessage(u"invalid  source file,Please copy the correct 'UPAPP.SRC' to SD card");
      return end(0);
    case PackageOpening::kOpened:
      break;
  }
  // Comes after the package was opened and its header accepted, so a missing or wrong file leaves
  // the partition as it was.
  WipeTargetPartition();
  NKDbgPrintfW(u"Start to update Applications\n");

  ProgressBar bar_on_track(dc, m_nWidth);
  const bool unpacked = UnpackEntries(package, [&](int percent) {
    m_nPercent = percent;
    bar_on_track.Show(percent);
  });
  if (!unpacked) return end(0);

  ShowMessage(u"Update completed! Reboot your system!");
  NKDbgPrintfW(u"Updata application completed\n");
  // Ends the modal dialog; the 1 returned next makes the caller, OnPaint or OnLButtonUp, destroy
  // the window.
  CDialog::OnCancel();
  return end(1);
}
