#include "shell/focus_neighbour.h"

#include "shell/cell_table.h"
#include "shell/page_table.h"

namespace {

struct Neighbours {
  int next;      // Down, Right
  int previous;  // Up, Left
};

// Two cycles: the main page's 0 2 4 3 1 5, and 7 11 13 10 12 8 9, which the settings page
// runs through and which so takes the focus into the assistant page's cells.
constexpr Neighbours kNeighbours[] = {
    {2, 5}, {5, 3}, {4, 0}, {1, 4}, {3, 2}, {0, 1}, {0, 0},
    {11, 9}, {9, 12}, {7, 8}, {12, 13}, {13, 7}, {8, 10}, {10, 11},
};

}  // namespace

int FocusNeighbour(int cell, FocusDirection direction) {
  if (cell < 0 || cell >= static_cast<int>(sizeof kNeighbours / sizeof kNeighbours[0])) return 0;
  return direction == FOCUS_NEXT ? kNeighbours[cell].next : kNeighbours[cell].previous;
}

int FocusAfterPageSwitch(int targetPage, int focusCell) {
  switch (targetPage) {
    case PAGE_MAIN: {
      const int page = focusCell >= 0 && focusCell < CELL_NONE ? CellTable[focusCell].page : NO_PAGE;
      if (page == PAGE_SETTINGS) return 5;
      if (page == PAGE_ASSISTANT) return 3;
      return focusCell;
    }
    case PAGE_SETTINGS:
      return 10;
    case PAGE_ASSISTANT:
      return 7;
    default:
      return focusCell;
  }
}
