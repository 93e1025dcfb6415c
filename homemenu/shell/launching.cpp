#include "shell/launching.h"

#include <ce/process.h>
#include <ce/window.h>

#include "shell/cell_table.h"
#include "shell/shell_messages.h"
#include "shell/shell_state.h"
#include "shell/software_registry.h"
#include "shell/text_copy.h"

namespace {

constexpr DWORD kAfterStartMs = 2000;
// The structure's size on the device, which the platform accepts as well as its own.
constexpr DWORD kShellExecuteInfoSize = 60;
constexpr int kClassUnits = 32;

}  // namespace

void PlayerClassName(WCHAR* name) {
  CopyStringN(name, kClassUnits, u"TCPMP");
  CopyStringN(name + 5, kClassUnits - 5, u"_Win");
}

void LaunchCell(int cell) {
  Cell& c = CellTable[cell];
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));

  SHELLEXECUTEINFO info{};
  info.cbSize = kShellExecuteInfoSize;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = nullptr;
  info.lpVerb = u"Open";
  info.lpFile = c.path;
  info.lpParameters = nullptr;
  info.lpDirectory = nullptr;
  info.nShow = SW_SHOW;
  HANDLE process = ShellExecuteEx(&info) ? info.hProcess : nullptr;

  if (cell == CELL_NAVIGATOR && process != nullptr) {
    // Only the first navigator still held is watched by the guard.
    if (shellState.navigatorProcess == nullptr) {
      shellState.navigatorProcess = process;
    } else {
      CloseHandle(process);
    }
  }

  Sleep(kAfterStartMs);
  switch (c.id) {
    case CELL_MUSIC:
      break;  // the player goes on behind the shell
    case CELL_NAVIGATOR:
      if (c.launched == 0) {
        c.launched = 1;
        NKDbgPrintfW(u"About to sleep!\r\n");
        Sleep(static_cast<DWORD>(c.delayMs));
      }
      break;
    default:
      if (process != nullptr) WaitForSingleObject(process, INFINITE);
      break;
  }
  MarkLaunchEnd();
  NKDbgPrintfW(u"EXE exit!!\r\n");
  if (cell != CELL_NAVIGATOR && process != nullptr) CloseHandle(process);
  SetCursor(nullptr);
}

void MediaPlayerHandoff(int cell, DWORD mode) {
  WCHAR className[kClassUnits];
  PlayerClassName(className);
  if (HWND player = FindWindowW(className, nullptr)) {
    if (ReadSoftwareDword(u"MEDIA", u"AV") == mode) {
      SetForegroundWindow(player);
    } else {
      // A player that keeps its window is asked for a bounded time only; the start goes on.
      const DWORD start = GetTickCount();
      do {
        SendMessageW(player, WM_PLAYER_CLOSE, PLAYER_CLOSE_WPARAM, 0);
      } while (FindWindowW(className, nullptr) == player &&
               TickDistance(GetTickCount(), start) < PLAYER_CLOSE_LIMIT_MS);
    }
  }
  // The mode is all the player is told.
  WriteSoftwareDword(u"MEDIA", u"AV", mode);
  LaunchCell(cell);
}

DWORD TickDistance(DWORD now, DWORD then) {
  const auto difference = static_cast<std::int32_t>(now - then);
  // The absolute value of the most negative difference does not fit a signed number.
  return difference < 0 ? 0u - static_cast<DWORD>(difference) : static_cast<DWORD>(difference);
}

DWORD MsSinceLastLaunch() { return TickDistance(GetTickCount(), shellState.lastLaunchTick); }

void MarkLaunchEnd() { shellState.lastLaunchTick = GetTickCount(); }
