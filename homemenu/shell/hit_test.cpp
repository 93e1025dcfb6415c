#include "shell/hit_test.h"

#include "shell/cell_table.h"
#include "shell/shell_state.h"

int HitTestCell(int x, int y) {
  for (int i = 0; i < shellState.cellCount && i < CELL_NONE; ++i) {
    const Cell& cell = CellTable[i];
    if (cell.page != shellState.currentPage) continue;
    // Strictly inside: a point on the border belongs to no cell.
    if (cell.rect.left < x && x < cell.rect.right && cell.rect.top < y && y < cell.rect.bottom) return i;
  }
  return shellState.cellCount;
}
