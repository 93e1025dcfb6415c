/*
 * Checks the order in which the focus moves between cells, and where it lands when the page
 * changes. The cycle tests follow FocusNeighbour from a start cell until it comes round again, so
 * one expected list covers every link of the ring. The list for the previous direction is the next
 * list walked backwards from the same start.
 */
#include "shell/focus_neighbour.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Cycle(int start, FocusDirection direction) {
  std::vector<int> visited{start};
  // The limit of 20 ends a chain that never returns to its start, so a broken link fails the
  // comparison instead of looping forever.
  for (int cell = FocusNeighbour(start, direction); cell != start && visited.size() < 20;
       cell = FocusNeighbour(cell, direction)) {
    visited.push_back(cell);
  }
  return visited;
}

TEST(FocusNeighbourTest, MainPageCyclesBothWays) {
  EXPECT_EQ(Cycle(0, FOCUS_NEXT), (std::vector<int>{0, 2, 4, 3, 1, 5}));
  EXPECT_EQ(Cycle(0, FOCUS_PREVIOUS), (std::vector<int>{0, 5, 1, 3, 4, 2}));
}

TEST(FocusNeighbourTest, SettingsCycleVisitsTheAssistantCells) {
  EXPECT_EQ(Cycle(10, FOCUS_NEXT), (std::vector<int>{10, 12, 8, 9, 7, 11, 13}));
  EXPECT_EQ(Cycle(10, FOCUS_PREVIOUS), (std::vector<int>{10, 13, 11, 7, 9, 8, 12}));
}

TEST(FocusNeighbourTest, CellsWithoutNeighboursLeadToCellZero) {
  for (int cell : {6, 14, 15, 16, 17, 22, 23, -1}) {
    EXPECT_EQ(FocusNeighbour(cell, FOCUS_NEXT), 0) << cell;
    EXPECT_EQ(FocusNeighbour(cell, FOCUS_PREVIOUS), 0) << cell;
  }
}

}  // namespace

namespace {

TEST(FocusAfterPageSwitchTest, ReturningHomeFocusesTheCellOfThePageLeft) {
  struct Case {
    int target, focus, expected;
  } cases[] = {
      {0, 12, 5},  {0, 16, 5}, {0, 8, 3}, {0, 9, 3},  // from the settings and assistant pages
      {0, 4, 4},   {0, 20, 20},                       // a main-page or unshown cell stays
      {1, 0, 10},  {1, 5, 10}, {2, 3, 7}, {2, 0, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FocusAfterPageSwitch(c.target, c.focus), c.expected) << c.target << " " << c.focus;
  }
}

}  // namespace
