// Drawing objects are made and dropped many times a frame, and their handles and storage are
// used again: a dropped handle must stay dead and a new object must start as a new one.
#include <ce/gdi.h>

#include <gtest/gtest.h>

#include <vector>

#include "gdi/objects.h"

namespace {

// Each of the 300 rounds makes and drops a brush, giving the table ample chance to hand out the
// dead brush's slot again. The old handle value must not come back, and using it must fail with
// ERROR_INVALID_HANDLE instead of reaching the brush now alive.
TEST(ObjectLife, ADeletedObjectsHandleIsRefusedWhileNewObjectsAreMade) {
  HBRUSH old = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_TRUE(DeleteObject(old));
  HDC dc = CreateCompatibleDC(nullptr);
  for (int i = 0; i < 300; ++i) {
    HBRUSH brush = CreateSolidBrush(RGB(i, 0, 0));
    ASSERT_NE(brush, old);
    EXPECT_EQ(GetObjectType(old), 0u);
    EXPECT_EQ(SelectObject(dc, old), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(DeleteObject(old));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    ASSERT_TRUE(DeleteObject(brush));
  }
  HDC stale = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(stale));
  HDC fresh = CreateCompatibleDC(nullptr);
  // The second delete through the stale handle must not hit the DC made in between, which is why
  // fresh is then asked for its type.
  EXPECT_FALSE(DeleteDC(stale));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(GetObjectType(fresh), static_cast<DWORD>(OBJ_MEMDC));
  DeleteDC(fresh);
  DeleteDC(dc);
}

TEST(ObjectLife, ADcMadeAfterOneIsDeletedStartsWithTheDefaults) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), 10, 10);
  // Each round first checks the defaults and then changes the colours, mode, position, clip and
  // selected objects, so anything carried over from a deleted DC fails the next round's checks.
  for (int round = 0; round < 3; ++round) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0)) << round;
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255)) << round;
    EXPECT_EQ(GetBkMode(dc), OPAQUE) << round;
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION) << round;
    EXPECT_EQ(box.right, 1) << "the 1 x 1 default bitmap, " << round;
    EXPECT_EQ(box.bottom, 1) << round;
    // Preset to -1 so that the zeros expected below must have been written by MoveToEx, which
    // reports the position before the move.
    POINT at{-1, -1};
    MoveToEx(dc, 5, 6, &at);
    EXPECT_EQ(at.x, 0) << round;
    EXPECT_EQ(at.y, 0) << round;
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN)) << round;
    EXPECT_NE(SelectObject(dc, bitmap), nullptr) << round;
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SetBkMode(dc, TRANSPARENT);
    IntersectClipRect(dc, 2, 2, 4, 4);
    // The pen and bitmap are still selected at this point. GDI lets a bitmap be in one DC at a
    // time, so selecting it again next round relies on this call having released it.
    ASSERT_TRUE(DeleteDC(dc));
  }
  // Deleting the DCs let go of what they held.
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(ObjectLife, AFontMadeAfterOneIsDeletedHasItsOwnFace) {
  HDC dc = CreateCompatibleDC(nullptr);
  LONG heights[2] = {};
  for (int i = 0; i < 2; ++i) {
    LOGFONTW lf{};
    // The larger font comes first: if the second one took over its face or metrics, the two
    // recorded heights would not differ as the last check demands.
    lf.lfHeight = i == 0 ? -30 : -12;
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    heights[i] = tm.tmHeight;
    LOGFONTW back{};
    ASSERT_EQ(GetObjectW(font, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, lf.lfHeight);
    SelectObject(dc, previous);
    ASSERT_TRUE(DeleteObject(font));
  }
  EXPECT_GT(heights[0], heights[1]);
  DeleteDC(dc);
}

TEST(ObjectLife, ManyLiveObjectsAtOnce) {
  DeleteDC(CreateCompatibleDC(nullptr));  // the stock objects, made on first use
  // Taken after the stock objects exist; otherwise their creation would be counted among the
  // objects made below.
  const std::size_t before = ce::gdi::ObjectCount();
  std::vector<HRGN> regions;
  // Left edge and width both depend on i, so a mixed-up handle shows in the box: region 9 spans 9
  // to 12, as 9 % 7 adds 2 to the basic width of 1.
  for (int i = 0; i < 3000; ++i) regions.push_back(CreateRectRgn(i, 0, i + 1 + i % 7, 2));
  std::vector<HDC> dcs;
  for (int i = 0; i < 300; ++i) dcs.push_back(CreateCompatibleDC(nullptr));
  // 3000 regions and 300 DCs: a DC adds exactly one to the count, with nothing extra for its
  // default bitmap.
  EXPECT_EQ(ce::gdi::ObjectCount(), before + 3300);
  for (int i = 0; i < 3000; ++i) {
    RECT box{};
    ASSERT_EQ(GetRgnBox(regions[i], &box), SIMPLEREGION) << i;
    EXPECT_EQ(box.left, i);
    EXPECT_EQ(box.right, i + 1 + i % 7);
  }
  for (HDC dc : dcs) EXPECT_TRUE(DeleteDC(dc));
  for (HRGN r : regions) EXPECT_TRUE(DeleteObject(r));
  EXPECT_EQ(ce::gdi::ObjectCount(), before);
}

}  // namespace
