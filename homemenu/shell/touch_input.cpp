/*
 * Turns pen messages into cell presses and activations. A press draws the old focus cell normal
 * and the hit cell pressed, a move off that cell cancels it, and a release switches the page or
 * launches the cell. pressedCell carries the press between the messages, with CELL_NONE for none;
 * inputEnabled shuts out presses and releases from a release until the timer fires;
 * trackingSuspended makes moves do nothing until a press or release is accepted.
 */
#include "shell/touch_input.h"

#include <ce/process.h>
#include <ce/window.h>

#include "shell/calibration.h"
#include "shell/captions.h"
#include "shell/cell_table.h"
#include "shell/cell_activation.h"
#include "shell/focus_neighbour.h"
#include "shell/guard_texts.h"
#include "shell/launching.h"
#include "shell/page_drawing.h"
#include "shell/shell_state.h"

namespace {

constexpr UINT_PTR kDebounceTimer = 1;
constexpr UINT kDebounceMs = 10;
// The player takes longer to give the screen back after the video cell.
constexpr UINT kVideoDebounceMs = 20;

int CellAt(LPARAM lParam) { return HitTestCell(LOWORD(lParam), HIWORD(lParam)); }

void Redraw(HWND window, int cell, int look) {
  CellTable[cell].look = look;
  DrawCell(window, shellState.currentPage, cell);
}

}  // namespace

LRESULT OnLButtonDown(HWND window, UINT, WPARAM, LPARAM lParam) {
  if (shellState.inputEnabled) PressCell(window, lParam);
  return 0;
}

LRESULT OnLButtonUp(HWND window, UINT, WPARAM, LPARAM lParam) {
  const int hit = CellAt(lParam);
  if (!shellState.inputEnabled) return 0;
  // Pen input waiting behind a launch is handled while this is 0, and so dropped.
  shellState.inputEnabled = 0;
  shellState.debounceTimerId =
      SetTimer(window, kDebounceTimer, hit == CELL_VIDEO ? kVideoDebounceMs : kDebounceMs, nullptr);
  ActivateTouchedCell(window, lParam);
  return 0;
}

LRESULT OnMouseMove(HWND window, UINT, WPARAM, LPARAM lParam) {
  TrackPress(window, lParam);
  return 0;
}

LRESULT OnTimer(HWND window, UINT, WPARAM, LPARAM) {
  shellState.inputEnabled = 1;
  // A timer repeats until it is killed, and one tick per release is enough.
  KillTimer(window, shellState.debounceTimerId);
  return 0;
}

bool NavigatorGuard(HWND window, int hit) {
  if (shellState.navigatorProcess == nullptr || hit == CELL_NAVIGATOR || hit == CELL_NONE) return true;
  DWORD code = 0;
  if (GetExitCodeProcess(shellState.navigatorProcess, &code) && code == STILL_ACTIVE) {
    MessageBoxW(window, GuardMessage, GuardTitle, MB_OK);
    return false;
  }
  // Ended, or its state cannot be read: forget it.
  CloseHandle(shellState.navigatorProcess);
  // ActivateTouchedCell tests just this handle, so clearing it here lets the release that follows
  // go through.
  shellState.navigatorProcess = nullptr;
  return true;
}

void PressCell(HWND window, LPARAM lParam) {
  shellState.trackingSuspended = 0;
  const int hit = CellAt(lParam);
  if (!NavigatorGuard(window, hit)) return;
  if (hit == CELL_NONE) return;
  const int focus = shellState.focusCell;
  // The focus cell is drawn in the pressed look too, so it has to go back to normal before another
  // cell takes that look.
  if (IsOnCurrentPage(focus)) {
    Redraw(window, focus, LOOK_NORMAL);
    DrawCellCaptions(focus, focus, window);
  }
  shellState.pressedCell = hit;
  Redraw(window, hit, LOOK_PRESSED);
  DrawCellCaptions(hit, hit, window);
}

void TrackPress(HWND window, LPARAM lParam) {
  const int hit = CellAt(lParam);
  if (shellState.trackingSuspended) return;
  const int pressed = shellState.pressedCell;
  if (hit == pressed) {
    if (pressed != CELL_NONE && CellTable[pressed].look == LOOK_NORMAL) Redraw(window, pressed, LOOK_PRESSED);
    return;
  }
  // Once a press is cancelled, moving back onto the cell ends here, and the release finds no
  // pressed cell and activates nothing.
  if (pressed == CELL_NONE) return;
  // Off the cell: the press is cancelled for good.
  Redraw(window, pressed, LOOK_NORMAL);
  shellState.pressedCell = CELL_NONE;
  if (IsOnCurrentPage(shellState.focusCell)) Redraw(window, shellState.focusCell, LOOK_PRESSED);
}

void ActivateTouchedCell(HWND window, LPARAM lParam) {
  shellState.trackingSuspended = 0;
  const int hit = CellAt(lParam);
  // The press already showed the box for a running navigator, so the release is dropped silently.
  if (shellState.navigatorProcess != nullptr && hit != CELL_NAVIGATOR && hit != CELL_NONE) return;
  if (shellState.pressedCell == CELL_NONE || hit == CELL_NONE) return;

  Cell& cell = CellTable[hit];
  if (cell.targetPage != NO_PAGE) {
    // currentPage and focusCell change before any drawing, because DrawPage and DrawCell pick the
    // skin by currentPage.
    shellState.currentPage = cell.targetPage;
    shellState.focusCell = FocusAfterPageSwitch(cell.targetPage, shellState.focusCell);
    DrawPage(window, shellState.currentPage);
    shellState.trackingSuspended = 1;
    Redraw(window, shellState.focusCell, LOOK_PRESSED);
    shellState.pressedCell = CELL_NONE;
    return;
  }

  if (cell.action == CELL_ACTION_CALIBRATE) {
    CalibrateAndSave();  // the cell stays drawn pressed
  } else {
    Redraw(window, hit, LOOK_NORMAL);
  }
  if (hit == CELL_CHT_CODE) SendChtCode();
  LaunchActivatedCell(window, hit, TOUCH_LAUNCH_GAP_MS);

  shellState.pressedCell = CELL_NONE;
  shellState.focusCell = hit;
  // Shown focused at the next drawing, normally the repaint after the program ends.
  cell.look = LOOK_PRESSED;
}

// A row counts just while its page is shown, and the lowest row wins where two rectangles overlap.
// A rectangle from 0 to 100 across is hit at x 1 to 99, and an empty one never.
int HitTestCell(int x, int y) {
  for (int i = 0; i < shellState.cellCount && i < CELL_NONE; ++i) {
    const Cell& cell = CellTable[i];
    if (cell.page != shellState.currentPage) continue;
    // Strictly inside: a point on the border belongs to no cell.
    if (cell.rect.left < x && x < cell.rect.right && cell.rect.top < y && y < cell.rect.bottom) return i;
  }
  // InitShellState sets cellCount to CELL_NONE, so a miss compares equal to CELL_NONE in the
  // callers.
  return shellState.cellCount;
}
