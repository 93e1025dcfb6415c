/*
 * Checks that LoadSkinLayout fills the cell rectangles and the caption font from the skin's
 * configuration file. The tests write main.conf into a temporary device root, fill the cells with
 * a marker rectangle, load, and compare the shared tables. Whatever the file does not supply must
 * come out as zero, not keep its old value.
 */
#include "shell/skin_layout.h"

#include "device_files.h"
#include "shell_tables_fixture.h"

namespace {

class LoadSkinLayoutTest : public ShellTablesTest {
 protected:
  void PutMain(std::u16string_view text) { root_.Put("NandFlash/config/main.conf", Utf16File(text)); }
  ce::testing::TempDeviceRoot root_;
};

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

TEST_F(LoadSkinLayoutTest, ReadsEachCellFromItsSectionAndTheFontHeight) {
  PutMain(
      u"[font]\nfontsize = 24\n"
      u"[cell_gps]\nrect = 90,70,230,180\n"
      u"[cell_browcer]\nrect=210,140,350,250\n"
      u"[cell_language]\nrect=330,255,470,365\n"
      u"[cell_back]\nrect=690,395,780,465\n"
      u"[cell_mp3]\nrect=1,2,3\n");
  // The marker 9, 9, 9, 9 tells a cell that was emptied from one that was never written.
  for (int cell = 0; cell < 17; ++cell) CellTable[cell].rect = RECT{9, 9, 9, 9};
  shellState.captionColour = 0;
  LoadSkinLayout();
  ExpectRect(CellTable[0].rect, 90, 70, 230, 180);
  ExpectRect(CellTable[7].rect, 210, 140, 350, 250);
  ExpectRect(CellTable[14].rect, 330, 255, 470, 365);
  ExpectRect(CellTable[16].rect, 690, 395, 780, 465);
  // A malformed value and a missing section each empty only their own cell.
  ExpectRect(CellTable[1].rect, 0, 0, 0, 0);
  ExpectRect(CellTable[15].rect, 0, 0, 0, 0);
  EXPECT_EQ(shellState.captionFontHeight, 24);
  // The file names no colour; loading sets white by itself.
  EXPECT_EQ(shellState.captionColour, 0x00FFFFFFu);
}

TEST_F(LoadSkinLayoutTest, MissingFileLeavesEveryCellEmpty) {
  for (int cell = 0; cell < 17; ++cell) CellTable[cell].rect = RECT{9, 9, 9, 9};
  shellState.captionFontHeight = 30;
  LoadSkinLayout();
  for (int cell = 0; cell < 17; ++cell) ExpectRect(CellTable[cell].rect, 0, 0, 0, 0);
  // The old height of 30 is not kept either.
  EXPECT_EQ(shellState.captionFontHeight, 0);
}

}  // namespace
