// Image lists: images cut from a bitmap by the list's width, masks that let the background
// show, the selected blend, and the error results for bad handles and indexes.
#include "control_fixture.h"

namespace controls_test {
namespace {

class ImageListTest : public ControlTest {
 protected:
  // A bitmap of `n` images side by side, image i filled with colours[i] and a 2 x 2 white
  // square at its top-left corner.
  static HBITMAP Strip(int w, int h, const std::vector<COLORREF>& colours) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w * static_cast<int>(colours.size()), h);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (std::size_t i = 0; i < colours.size(); ++i) {
      int x = static_cast<int>(i) * w;
      Fill(dc, RECT{x, 0, x + w, h}, colours[i]);
      Fill(dc, RECT{x, 0, x + 2, 2}, RGB(255, 255, 255));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
  }
  static void Fill(HDC dc, const RECT& r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  // Draws on the host window, whose background is green.
  void Draw(HIMAGELIST list, int index, int x, int y, UINT style, BOOL expected = TRUE) {
    HDC dc = GetDC(host_);
    EXPECT_EQ(ImageList_Draw(list, index, dc, x, y, style), expected);
    ReleaseDC(host_, dc);
  }
};

TEST_F(ImageListTest, ImagesAreCutByWidthAndDrawnOpaqueWithoutAMask) {
  HIMAGELIST list = ImageList_Create(10, 8, 0xFF, 1, 1000);
  ASSERT_NE(list, nullptr);
  HBITMAP strip = Strip(10, 8, {RGB(255, 0, 0), RGB(0, 0, 255)});
  EXPECT_EQ(ImageList_Add(list, strip, nullptr), 0);
  EXPECT_EQ(ImageList_Add(list, strip, nullptr), 2);
  EXPECT_EQ(ImageList_GetImageCount(list), 4);
  int cx = 0, cy = 0;
  EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 10);
  EXPECT_EQ(cy, 8);
  // Masked, but added without a mask: the whole image shows, white corner included.
  Draw(list, 1, 300, 300, ILD_NORMAL);
  EXPECT_EQ(Count(RECT{300, 300, 310, 308}, RGB(0, 0, 255)), 80 - 4);
  EXPECT_EQ(Count(RECT{300, 300, 302, 302}, RGB(255, 255, 255)), 4);
  EXPECT_EQ(Pixel(310, 300), Xrgb(kHostColour));

  // The selected look blends the image halfway with the highlight colour.
  Draw(list, 0, 320, 300, ILD_SELECTED);
  const COLORREF h = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_EQ(Pixel(325, 305), Xrgb(RGB((255 + GetRValue(h)) / 2, GetGValue(h) / 2, GetBValue(h) / 2)));

  HBITMAP narrow = Strip(5, 8, {RGB(1, 2, 3)});
  EXPECT_EQ(ImageList_Add(list, narrow, nullptr), -1) << "narrower than one image";
  EXPECT_EQ(ImageList_Add(list, reinterpret_cast<HBITMAP>(0x1234), nullptr), -1);
  Draw(list, 4, 0, 0, ILD_NORMAL, FALSE);
  Draw(list, -1, 0, 0, ILD_NORMAL, FALSE);
  EXPECT_FALSE(ImageList_Remove(list, 4));
  EXPECT_TRUE(ImageList_Remove(list, 0));
  EXPECT_EQ(ImageList_GetImageCount(list), 3);
  EXPECT_TRUE(ImageList_Remove(list, -1));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  EXPECT_TRUE(ImageList_Destroy(list));
  EXPECT_FALSE(ImageList_Destroy(list));
  EXPECT_EQ(ImageList_Add(list, strip, nullptr), -1);
  EXPECT_EQ(ImageList_Create(0, 8, ILC_MASK, 1, 1), nullptr);
  DeleteObject(strip);
  DeleteObject(narrow);
}

TEST_F(ImageListTest, WhiteMaskPixelsLetTheBackgroundShow) {
  HIMAGELIST list = ImageList_Create(10, 8, ILC_COLORDDB | ILC_MASK, 1, 1);
  HBITMAP strip = Strip(10, 8, {RGB(255, 0, 0)});
  // The mask is the same picture: white only in the corner.
  HBITMAP mask = Strip(10, 8, {RGB(0, 0, 0)});
  EXPECT_EQ(ImageList_Add(list, strip, mask), 0);
  Draw(list, 0, 300, 300, ILD_NORMAL);
  EXPECT_EQ(Count(RECT{300, 300, 302, 302}, kHostColour), 4);
  EXPECT_EQ(Count(RECT{300, 300, 310, 308}, RGB(255, 0, 0)), 76);
  // The mask alone, and a background colour filling the see-through part.
  Draw(list, 0, 320, 300, ILD_MASK);
  EXPECT_EQ(Count(RECT{320, 300, 322, 302}, RGB(255, 255, 255)), 4);
  EXPECT_EQ(Count(RECT{320, 300, 330, 308}, RGB(0, 0, 0)), 76);
  EXPECT_EQ(ImageList_SetBkColor(list, RGB(9, 9, 9)), CLR_NONE);
  Draw(list, 0, 340, 300, ILD_NORMAL);
  EXPECT_EQ(Count(RECT{340, 300, 342, 302}, RGB(9, 9, 9)), 4);
  Draw(list, 0, 360, 300, ILD_TRANSPARENT);
  EXPECT_EQ(Count(RECT{360, 300, 362, 302}, kHostColour), 4);
  ImageList_Destroy(list);
  DeleteObject(strip);
  DeleteObject(mask);
}

}  // namespace
}  // namespace controls_test
