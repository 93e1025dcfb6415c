/*
 * Makes one object of each kind under test, asks GetObjectType about them through a table, then
 * deletes them.
 */
#include <ce/gdi.h>

#include <gtest/gtest.h>

namespace {

TEST(ObjectType, EachObjectSaysItsKindAndAnUnknownHandleNone) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HRGN region = CreateRectRgn(0, 0, 2, 2);
  struct Case {
    HGDIOBJ object;
    DWORD type;
  };
  // Stock objects report the same types as created ones, and a screen DC differs from a memory DC.
  // Null and a made-up handle value both give 0.
  const Case cases[] = {
      {pen, OBJ_PEN},
      {brush, OBJ_BRUSH},
      {GetStockObject(BLACK_BRUSH), OBJ_BRUSH},
      {GetStockObject(SYSTEM_FONT), OBJ_FONT},
      {bitmap, OBJ_BITMAP},
      {region, OBJ_REGION},
      {screen, OBJ_DC},
      {memory, OBJ_MEMDC},
      {nullptr, 0},
      {reinterpret_cast<HGDIOBJ>(0x7654321), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetObjectType(c.object), c.type) << c.object;
  DeleteObject(region);
  EXPECT_EQ(GetObjectType(region), 0u) << "a deleted object";
  DeleteObject(brush);
  DeleteObject(pen);
  DeleteObject(bitmap);
  // A created DC is deleted, while the one from GetDC is released.
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

}  // namespace
