// The page's buttons on the 480 x 272 screen its pictures are drawn for, and on the device's
// 800 x 480 one: where the pen hits them, and the images that show them, built without a
// window.
#include <gtest/gtest.h>

#include "button_layout.h"
#include "pkginstall_dlg.h"
#include "pkginstall_ids.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(PageButtonsTest, HitsLieStrictlyInsideTheRectanglesOnEitherScreen) {
  const struct {
    int width, height, x, y;
    PageButton button;
    RECT rect;
  } cases[] = {
      {480, 272, 110, 200, kUpdateButton, {109, 196, 185, 222}},
      {480, 272, 184, 221, kUpdateButton, {109, 196, 185, 222}},
      {480, 272, 300, 200, kReturnButton, {294, 196, 370, 222}},
      {480, 272, 109, 200, kNoButton, {}},
      {480, 272, 185, 200, kNoButton, {}},
      {480, 272, 110, 196, kNoButton, {}},
      {480, 272, 110, 222, kNoButton, {}},
      {480, 272, 294, 200, kNoButton, {}},
      {480, 272, 240, 200, kNoButton, {}},
      {800, 480, 217, 405, kUpdateButton, {216, 404, 292, 430}},
      {800, 480, 583, 429, kReturnButton, {508, 404, 584, 430}},
      {800, 480, 508, 417, kNoButton, {}},
      {800, 480, 250, 200, kNoButton, {}},
  };
  for (const auto& c : cases) {
    RECT rect{-1, -1, -1, -1};
    EXPECT_EQ(ButtonAt(c.x, c.y, c.width, c.height, &rect), c.button) << c.width << ": " << c.x << "," << c.y;
    if (c.button != kNoButton) {
      EXPECT_TRUE(Same(rect, c.rect)) << c.x << "," << c.y;
    } else {
      EXPECT_TRUE(Same(rect, RECT{-1, -1, -1, -1})) << "a miss keeps the rectangle";
    }
  }
}

// The page on a 480 x 272 screen, its images built as OnInitDialog builds them.
class SmallScreenPage : public CPkginstallDlg {
 public:
  SmallScreenPage() {
    m_nWidth = 480;
    m_nHeight = 272;
    BuildButtonImages();
  }
  CDC& normal() { return m_dcNormal; }
  CDC& pressed() { return m_dcPressed; }
  const RECT& button_rect() const { return m_rcButton; }
};

COLORREF PictureAt(UINT bitmap, int x, int y) {
  HBITMAP picture = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(bitmap));
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  const COLORREF colour = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(picture);
  return colour;
}

TEST(PageButtonsTest, TheImagesShowEachButtonInItsLookOverTheBackground) {
  SmallScreenPage page;
  EXPECT_EQ(page.HitTestButton(110, 200), kUpdateButton);
  EXPECT_TRUE(Same(page.button_rect(), RECT{109, 196, 185, 222}));

  // Each picture is copied from its top-left corner into its button's rectangle.
  const struct {
    int x, y;
    UINT normal, pressed;
  } buttons[] = {{109, 196, IDB_UPDATE_NORMAL, IDB_UPDATE_PRESSED}, {294, 196, IDB_RETURN_NORMAL, IDB_RETURN_PRESSED}};
  for (const auto& b : buttons) {
    for (const POINT at : {POINT{6, 14}, POINT{27, 12}, POINT{50, 25}}) {
      EXPECT_EQ(GetPixel(page.normal(), b.x + at.x, b.y + at.y), PictureAt(b.normal, at.x, at.y)) << b.normal;
      EXPECT_EQ(GetPixel(page.pressed(), b.x + at.x, b.y + at.y), PictureAt(b.pressed, at.x, at.y)) << b.pressed;
    }
  }
  EXPECT_NE(PictureAt(IDB_UPDATE_NORMAL, 6, 14), PictureAt(IDB_UPDATE_PRESSED, 6, 14)) << "the looks differ";
  // Elsewhere both images are the background.
  for (const POINT at : {POINT{5, 5}, POINT{240, 150}, POINT{479, 271}}) {
    EXPECT_EQ(GetPixel(page.normal(), at.x, at.y), PictureAt(IDB_BACKGROUND, at.x, at.y));
    EXPECT_EQ(GetPixel(page.pressed(), at.x, at.y), PictureAt(IDB_BACKGROUND, at.x, at.y));
  }
}

}  // namespace
