// The cell the keyboard focus moves to from a cell, in each direction.
#pragma once

enum FocusDirection { FOCUS_PREVIOUS, FOCUS_NEXT };

// Cells 0 to 13 have neighbours; every other cell leads to cell 0.
int FocusNeighbour(int cell, FocusDirection direction);

// The focus cell after a switch to targetPage: back on the main page the focus goes to the
// cell that leads to the page it comes from; on the other pages to their first cell.
int FocusAfterPageSwitch(int targetPage, int focusCell);
