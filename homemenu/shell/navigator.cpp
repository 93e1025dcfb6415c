#include "shell/navigator.h"

#include <ce/file.h>
#include <ce/process.h>
#include <ce/registry.h>
#include <ce/window.h>
#include <shared/param_store.h>

#include "shell/cell_table.h"
#include "shell/launching.h"
#include "shell/shell_state.h"

namespace {

constexpr int kFileProbes = 10;
constexpr DWORD kRegistryPathBytes = 1000;
constexpr int kRegistryPathUnits = kRegistryPathBytes / 2;
constexpr int kPathChars = NAVIGATOR_PATH_UNITS - 1;

// The text of a buffer of `units` units, at most kPathChars of it, into navigatorPath.
void TakePath(const WCHAR* text, int units) {
  for (WCHAR& c : shellState.navigatorPath) c = 0;
  for (int n = 0; n < kPathChars && n < units && text[n] != 0; ++n) shellState.navigatorPath[n] = text[n];
}

bool NavigatorFileReady(LPCWSTR path) {
  for (int probe = 0; probe < kFileProbes; ++probe) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(path, &found);
    if (search == INVALID_HANDLE_VALUE) continue;
    FindClose(search);
    // The picker marks nothing else; a file without the archive bit is not a program here.
    return (found.dwFileAttributes & FILE_ATTRIBUTE_ARCHIVE) != 0;
  }
  return false;
}

}  // namespace

void LoadNavigatorSettings() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  WCHAR noClass[] = u"";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\NaviReg", 0, noClass, 0, 0, nullptr, &key, &disposition) !=
      ERROR_SUCCESS) {
    key = nullptr;
  }

  // The picker stores the path without a terminator; the zero fill ends it.
  WCHAR registryPath[kRegistryPathUnits] = {};
  DWORD registryAuto = 0;
  if (key != nullptr) {
    DWORD type = 0;
    DWORD size = kRegistryPathBytes;
    if (RegQueryValueExW(key, u"NaviPath", nullptr, &type, reinterpret_cast<BYTE*>(registryPath), &size) !=
        ERROR_SUCCESS) {
      registryPath[0] = 0;
    }
    size = sizeof registryAuto;
    if (RegQueryValueExW(key, u"NaviAuto", nullptr, &type, reinterpret_cast<BYTE*>(&registryAuto), &size) !=
        ERROR_SUCCESS) {
      registryAuto = 0;
    }
  }
  TakePath(registryPath, kRegistryPathUnits);

  // The slot, when it reads, takes precedence over the registry.
  DWORD length = 0;
  if (ReadParam(PARAM_NAVI_PATH, nullptr, 0, &length)) {
    WCHAR slotPath[NAVIGATOR_PATH_UNITS] = {};
    if (length <= sizeof slotPath && ReadParam(PARAM_NAVI_PATH, slotPath, length, &length)) {
      TakePath(slotPath, static_cast<int>(length / 2));
    }
  }

  DWORD slotAuto = 0;
  if (ReadParam(PARAM_NAVI_AUTO, &slotAuto, sizeof slotAuto, &length)) {
    shellState.autoStartNavigator = slotAuto != 0 ? 1 : 0;
  } else {
    shellState.autoStartNavigator = registryAuto != 0 ? 1 : 0;
  }

  CellTable[CELL_NAVIGATOR].path = shellState.navigatorPath;
  if (key != nullptr) RegCloseKey(key);
}

void StartNavigator(HWND) {
  LoadNavigatorSettings();
  if (!NavigatorFileReady(CellTable[CELL_NAVIGATOR].path)) return;
  WCHAR className[32];
  PlayerClassName(className);
  // Asks a running media player to close; the shell does not wait for it.
  if (FindWindowW(className, nullptr) != nullptr) EventModify(shellState.closeTcpmpEvent, EVENT_SET);
  LaunchCell(CELL_NAVIGATOR);
}
