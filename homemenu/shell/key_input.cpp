/*
 * Turns hardware keys into focus moves, page switches and program starts. The handlers share
 * currentPage and focusCell in shellState and the look of each row in CellTable. A page change
 * sets currentPage, draws the page and only then marks the focus cell, since drawing the page
 * afterwards would cover the mark.
 */
#include "shell/key_input.h"

#include <ce/device.h>
#include <ce/window.h>
#include <shared/shell_home.h>

#include "shell/captions.h"
#include "shell/cell_activation.h"
#include "shell/launching.h"
#include "shell/navigator.h"
#include "shell/page_drawing.h"
#include "shell/page_table.h"
#include "shell/shell_state.h"

namespace {

constexpr WPARAM kKeyNavigator = 0x44;  // 'D'
constexpr WPARAM kKeyMainPage = 0x4D;   // 'M'

// Marks the cell with the pressed look, which doubles as the focus look, and suspends tracking
// before drawing it.
void ShowFocus(HWND window, int cell) {
  CellTable[cell].look = LOOK_PRESSED;
  shellState.trackingSuspended = 1;
  DrawCell(window, shellState.currentPage, cell);
}

}  // namespace

LRESULT OnKeyDown(HWND window, UINT, WPARAM key, LPARAM) {
  switch (key) {
    case VK_ESCAPE:
      GoBack(window);
      break;
    case VK_UP:
    case VK_LEFT:
      MoveFocus(window, FOCUS_PREVIOUS);
      break;
    case VK_DOWN:
    case VK_RIGHT:
      MoveFocus(window, FOCUS_NEXT);
      break;
    case VK_RETURN:
      ActivateFocusCell(window);
      break;
    case kKeyNavigator:
      StartNavigator(window);  // no time limit and no guard
      break;
    case kKeyMainPage:
      GoToMainPage(window);
      break;
    default:
      break;
  }
  return 0;
}

void MoveFocus(HWND window, FocusDirection direction) {
  // The old cell is put back to normal before focusCell changes, or two cells would look focused.
  // This also happens on pages where the focus then stays where it is.
  if (IsOnCurrentPage(shellState.focusCell)) {
    CellTable[shellState.focusCell].look = LOOK_NORMAL;
    DrawCell(window, shellState.currentPage, shellState.focusCell);
  }
  // The neighbour table serves the main and the settings page only.
  if (shellState.currentPage != PAGE_MAIN && shellState.currentPage != PAGE_SETTINGS) return;
  shellState.focusCell = FocusNeighbour(shellState.focusCell, direction);
  ShowFocus(window, shellState.focusCell);
}

void ActivateFocusCell(HWND window) {
  const int focus = shellState.focusCell;
  const Cell& cell = CellTable[focus];
  if (cell.targetPage != NO_PAGE) {
    shellState.currentPage = cell.targetPage;
    // The new focus is worked out from the old cell: Enter on cell 5 opens page 1 with focus on
    // 10, while Enter on cell 9 returns to page 0 with focus on 3.
    shellState.focusCell = FocusAfterPageSwitch(cell.targetPage, focus);
    DrawPage(window, shellState.currentPage);
    ShowFocus(window, shellState.focusCell);
    return;
  }
  // Drawn before the launch, because LaunchCell blocks for at least two seconds.
  ShowFocus(window, focus);
  if (cell.action == CELL_ACTION_CALIBRATE) {
    // Unlike a touch, the calibration data are not stored.
    TouchCalibrate();
    return;
  }
  LaunchActivatedCell(window, focus, ENTER_LAUNCH_GAP_MS);
}

void GoBack(HWND window) { GoToMainPage(window); }

void GoToMainPage(HWND window) {
  // Already on the main page, nothing is redrawn and the focus stays on its cell.
  if (shellState.currentPage == PAGE_MAIN) return;
  shellState.currentPage = PAGE_MAIN;
  DrawPage(window, PAGE_MAIN);
  shellState.focusCell = 0;
  ShowFocus(window, 0);
  // Captions come last, as they lie over the page and cell pictures. Cell 6 is also on this page
  // but its built-in captions are empty.
  DrawCellCaptions(0, 5, window);
}

void BringShellHome(HWND window, UINT, WPARAM wParam, LPARAM) {
  // Any other wParam leaves the window order alone and just goes to the main page.
  if (wParam == kKeyMainPage) {
    HWND front = GetForegroundWindow();
    HWND shell = FindWindowW(SHELL_WINDOW_CLASS, nullptr);
    if (front != shell) {
      // The program in front gets the key it would have had, then the shell takes the screen.
      PostMessageW(front, WM_KEYDOWN, kKeyMainPage, 0);
      SetForegroundWindow(shell);
      SetWindowPos(shell, front, 0, 0, 800, 480, SWP_SHOWWINDOW);
    }
  }
  GoToMainPage(window);
}

LRESULT OnShellHome(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  BringShellHome(window, message, wParam, lParam);
  return 0;
}
