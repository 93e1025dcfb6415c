/*
 * Decides whether an activated cell may start its program and which launch routine does it;
 * separately, sends one control code to a stream driver.
 */
#include "shell/cell_activation.h"

#include <ce/device.h>
#include <ce/file.h>

#include "shell/cell_table.h"
#include "shell/launching.h"
#include "shell/navigator.h"

namespace {
constexpr DWORD kChtCode = 26;
}  // namespace

void LaunchActivatedCell(HWND window, int cell, DWORD gapMs) {
  const Cell& c = CellTable[cell];
  if (c.action != CELL_ACTION_LAUNCH || c.path == nullptr) return;
  // The gap must be exceeded: with gapMs 100, exactly 100 ms is still too soon. A cell marked
  // launched is not started again; the navigator's branch ignores both that mark and gapMs.
  if (c.id != CELL_NAVIGATOR && c.launched == 0 && MsSinceLastLaunch() > gapMs) {
    if (cell == CELL_MUSIC) {
      MediaPlayerHandoff(cell, PLAYER_MODE_MUSIC);
    } else if (cell == CELL_VIDEO) {
      MediaPlayerHandoff(cell, PLAYER_MODE_VIDEO);
    } else {
      LaunchCell(cell);
    }
  } else if (c.id == CELL_NAVIGATOR && MsSinceLastLaunch() > NAVIGATOR_LAUNCH_GAP_MS) {
    StartNavigator(window);
  }
}

void SendChtCode() {
  HANDLE device = CreateFileW(u"CHT1:", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (device == INVALID_HANDLE_VALUE) return;
  DeviceIoControl(device, kChtCode, nullptr, 0, nullptr, 0, nullptr, nullptr);
  CloseHandle(device);
}
