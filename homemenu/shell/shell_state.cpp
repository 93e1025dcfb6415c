/*
 * Holds the one shared state record and its simple queries. CELL_NONE means no cell and also
 * bounds CellTable, so IsOnCurrentPage can take it and answers false.
 */
#include "shell/shell_state.h"

ShellState shellState;

void InitShellState() {
  shellState.cellCount = CELL_NONE;
  shellState.pressedCell = CELL_NONE;
  shellState.focusCell = 0;
  shellState.currentPage = 0;
  shellState.lastLaunchTick = 0;
}

int GetCurrentPage() { return shellState.currentPage; }
int GetPressedCell() { return shellState.pressedCell; }
int GetCellCount() { return shellState.cellCount; }

bool IsOnCurrentPage(int cell) {
  return cell >= 0 && cell < CELL_NONE && CellTable[cell].page == shellState.currentPage;
}
