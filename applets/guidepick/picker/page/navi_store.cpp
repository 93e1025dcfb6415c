#include "page/navi_store.h"

#include <ce/registry.h>
#include <shared/param_store.h>

#include <algorithm>
#include <cstring>

CString ReadStoredNaviPath() {
  WCHAR buffer[NAVI_PATH_UNITS] = {};
  DWORD length = 0;
  // A length the slot cannot hold fails the second read, so the buffer is never overrun.
  if (ReadParam(PARAM_NAVI_PATH, nullptr, 0, &length)) ReadParam(PARAM_NAVI_PATH, buffer, length, &length);
  const WCHAR* end = std::find(buffer, buffer + NAVI_PATH_UNITS - 1, u'\0');
  return CString(buffer, static_cast<int>(end - buffer));
}

LONG ReadStoredAutoRun() {
  DWORD value = 0;
  DWORD length = 0;
  if (!ReadParam(PARAM_NAVI_AUTO, &value, sizeof value, &length)) return 0;
  return value == 1 ? 1 : 0;
}

void KeepTransitionReadable() {
  DWORD value = 0;
  DWORD length = 0;
  if (!ReadParam(PARAM_TRANSITION, &value, sizeof value, &length)) {
    const DWORD none = 0;
    WriteParam(PARAM_TRANSITION, &none, sizeof none);
  }
}

void StageNaviPath(const CString& path, WCHAR (&staged)[NAVI_PATH_UNITS]) {
  std::fill(std::begin(staged), std::end(staged), u'\0');
  const int units = std::min(path.GetLength(), NAVI_PATH_UNITS - 1);
  std::memcpy(staged, static_cast<LPCWSTR>(path), static_cast<std::size_t>(units) * sizeof(WCHAR));
}

void SaveNaviChoice(const CString& path, LONG autoRun) {
  WCHAR staged[NAVI_PATH_UNITS];
  StageNaviPath(path, staged);
  // The length is the whole path's, held to the staging buffer: a path the staging cut is
  // longer than the slot holds, so the store refuses it either way, and nothing past the
  // buffer is ever offered.
  const DWORD bytes = std::min<DWORD>((static_cast<DWORD>(path.GetLength()) + 1) * sizeof(WCHAR), sizeof staged);
  WriteParam(PARAM_NAVI_PATH, staged, bytes);
  WriteParam(PARAM_NAVI_AUTO, &autoRun, sizeof autoRun);
  WriteNaviRegistry(path, autoRun);
}

void WriteNaviRegistry(const CString& path, LONG autoRun) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\NaviReg", 0, u"", 0, 0, nullptr, &key, &disposition) !=
      ERROR_SUCCESS) {
    return;
  }
  RegSetValueExW(key, u"NaviPath", 0, REG_DWORD, reinterpret_cast<const BYTE*>(static_cast<LPCWSTR>(path)),
                 static_cast<DWORD>(path.GetLength()) * sizeof(WCHAR));
  RegSetValueExW(key, u"NaviAuto", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&autoRun), sizeof autoRun);
  RegCloseKey(key);
}
