// Which cell of the page being shown lies under a pen position.
#pragma once

// x and y are the unsigned 16-bit halves of a pen message's lParam. Returns the row of
// CellTable, or CELL_NONE.
int HitTestCell(int x, int y);
