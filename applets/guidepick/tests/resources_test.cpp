// The artwork and templates the build puts into the program: the browser's two list
// pictures, the icon, and the two dialogs.
#include <ce/ce.h>
#include <gtest/gtest.h>

#include "resource_ids.h"

namespace {

TEST(ResourcesTest, TheListPicturesAreFiftyByFiftyIn24BitsAndDiffer) {
  BITMAP info[2]{};
  // Taken from the test's own module, into which the pictures are built under the ids the picker
  // uses.
  HBITMAP pictures[2] = {LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_FOLDER)),
                         LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_PROGRAM))};
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(pictures[i], nullptr);
    ASSERT_NE(GetObjectW(pictures[i], sizeof info[i], &info[i]), 0);
    EXPECT_EQ(info[i].bmWidth, 50);
    EXPECT_EQ(info[i].bmHeight, 50);
    EXPECT_EQ(info[i].bmBitsPixel, 24);
  }
  // A memory DC holds one bitmap at a time, so each picture gets its own; the bitmaps they held
  // before are kept to be put back.
  HDC dc[2] = {CreateCompatibleDC(nullptr), CreateCompatibleDC(nullptr)};
  HGDIOBJ old[2] = {SelectObject(dc[0], pictures[0]), SelectObject(dc[1], pictures[1])};
  int differing = 0;
  for (int y = 0; y < 50; ++y) {
    // Each comparison adds 0 or 1, so the sum counts the unlike pixels among 2500, and more than
    // 200 is over 8 percent.
    for (int x = 0; x < 50; ++x) differing += GetPixel(dc[0], x, y) != GetPixel(dc[1], x, y);
  }
  EXPECT_GT(differing, 200) << "the folder and the program look alike";
  for (int i = 0; i < 2; ++i) {
    // A bitmap cannot be deleted while a DC has it selected, so the old one goes back first.
    SelectObject(dc[i], old[i]);
    DeleteDC(dc[i]);
    DeleteObject(pictures[i]);
  }
}

TEST(ResourcesTest, TheIconAndBothDialogTemplatesArePresent) {
  EXPECT_NE(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_GUIDEPICK)), nullptr);
  EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_NAVI_SETTING), RT_DIALOG), nullptr);
  EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_EXE_BROWSER), RT_DIALOG), nullptr);
}

}  // namespace
