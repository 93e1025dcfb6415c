/*
 * Checks which cell a touch point selects. HitTestCell considers the cells of
 * shellState.currentPage and returns the lowest matching row, or CELL_NONE when nothing matches.
 * Each test places just the rectangles it needs on a table that was emptied first.
 */
#include "shell/touch_input.h"

#include "shell_tables_fixture.h"

namespace {

class HitTestCellTest : public ShellTablesTest {
 protected:
  void SetUp() override {
    // The base must save the tables before the rectangles are cleared, or the empty ones would be
    // restored after the test.
    ShellTablesTest::SetUp();
    for (Cell& cell : CellTable) cell.rect = RECT{0, 0, 0, 0};
  }
};

TEST_F(HitTestCellTest, InsideCountsAndTheBorderDoesNot) {
  CellTable[4].rect = RECT{100, 50, 200, 130};
  struct Case {
    int x, y, expected;
  } cases[] = {
      {150, 90, 4},          {101, 51, 4},          {199, 129, 4},
      {100, 90, CELL_NONE},  {200, 90, CELL_NONE},  {150, 50, CELL_NONE},
      {150, 130, CELL_NONE}, {65535, 90, CELL_NONE}, {0, 0, CELL_NONE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestCell(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(HitTestCellTest, OverlappingCellsGoToTheLowerRow) {
  CellTable[5].rect = RECT{0, 0, 300, 300};
  CellTable[1].rect = RECT{100, 100, 200, 200};
  EXPECT_EQ(HitTestCell(150, 150), 1);
  EXPECT_EQ(HitTestCell(50, 50), 5);
}

TEST_F(HitTestCellTest, OnlyCellsOfTheCurrentPageAreHit) {
  CellTable[0].rect = RECT{90, 70, 230, 180};   // main page
  CellTable[10].rect = RECT{90, 70, 230, 180};  // settings page, same place
  CellTable[7].rect = RECT{210, 140, 350, 250};  // assistant page
  // InitShellState has left the main page current, so cell 10 at the same place is passed over
  // until the page changes.
  EXPECT_EQ(HitTestCell(100, 100), 0);
  EXPECT_EQ(HitTestCell(300, 200), CELL_NONE);
  shellState.currentPage = PAGE_SETTINGS;
  EXPECT_EQ(HitTestCell(100, 100), 10);
  shellState.currentPage = PAGE_ASSISTANT;
  EXPECT_EQ(HitTestCell(100, 100), CELL_NONE);
  EXPECT_EQ(HitTestCell(300, 200), 7);
}

TEST_F(HitTestCellTest, RowsOffEveryShownPageAreNeverHit) {
  // CELL_NONE is also the number of rows, so this covers row 17 to the end of the table.
  for (int row = 17; row < CELL_NONE; ++row) CellTable[row].rect = RECT{0, 0, 800, 480};
  for (int page : {PAGE_MAIN, PAGE_SETTINGS, PAGE_ASSISTANT}) {
    shellState.currentPage = page;
    EXPECT_EQ(HitTestCell(400, 240), CELL_NONE) << "page " << page;
  }
}

TEST_F(HitTestCellTest, EmptyRectanglesCanNeverBeTouched) {
  // With exclusive edges no x is both above 0 and below 0, so a cell without a skin rectangle
  // needs no special case.
  for (int x : {0, 1, 400}) {
    EXPECT_EQ(HitTestCell(x, x), CELL_NONE);
  }
}

}  // namespace
