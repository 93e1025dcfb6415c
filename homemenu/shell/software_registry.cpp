/*
 * Reads and writes single DWORD values, opening or creating the key on each call and closing it
 * before returning. A key that cannot be opened reads as 0 and drops a write without notice, so
 * callers cannot tell a failure from a stored 0.
 */
#include "shell/software_registry.h"

#include <ce/registry.h>
#include <ce/wstr.h>

#include "shell/text_copy.h"

namespace {

constexpr int kKeyPathUnits = 255;

HKEY CreateSoftwareKey(LPCWSTR name, DWORD* disposition) {
  WCHAR path[kKeyPathUnits];
  CopyStringN(path, kKeyPathUnits, u"RoRirovove\\");
  const int used = lstrlenW(path);
  // The prefix takes 11 of the 255 units, which leaves 244 for the name with its terminator; a
  // longer name is cut.
  CopyStringN(path + used, kKeyPathUnits - used, name);
  HKEY key = nullptr;
  WCHAR noClass[] = u"";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, noClass, 0, 0, nullptr, &key, disposition) != ERROR_SUCCESS) {
    return nullptr;
  }
  return key;
}

}  // namespace

DWORD ReadSoftwareDword(LPCWSTR name, LPCWSTR valueName) {
  DWORD disposition = 0;
  HKEY key = CreateSoftwareKey(name, &disposition);
  if (key == nullptr) return 0;
  DWORD result = 0;
  // A new key holds no values yet, so the 0 returned is also stored.
  if (disposition == REG_CREATED_NEW_KEY) {
    RegSetValueExW(key, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&result), sizeof result);
  } else {
    DWORD type = 0;
    DWORD size = sizeof result;
    if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(&result), &size) !=
        ERROR_SUCCESS) {
      result = 0;
    }
  }
  RegCloseKey(key);
  return result;
}

void WriteSoftwareDword(LPCWSTR name, LPCWSTR valueName, DWORD value) {
  DWORD disposition = 0;
  HKEY key = CreateSoftwareKey(name, &disposition);
  if (key == nullptr) return;
  RegSetValueExW(key, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}
