/*
 * Thin helpers over the registry calls for the applet's mirror values. A caller opens a key with
 * OpenUserKey, writes or checks values through it, and must close a non-null key itself.
 */
#include "usual/registry_mirror.h"

#include <ce/registry.h>

HKEY OpenUserKey(LPCWSTR path, bool* created) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  WCHAR noClass[] = u"";
  *created = false;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, noClass, 0, 0, nullptr, &key, &disposition) != ERROR_SUCCESS) {
    return nullptr;
  }
  *created = disposition == REG_CREATED_NEW_KEY;
  return key;
}

void SetRawNumber(HKEY key, LPCWSTR name, DWORD value) {
  // Stores the number's memory and not its digits: 5 becomes the four bytes 05 00 00 00 on a
  // little-endian device, not the text "5".
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

void SetDword(HKEY key, LPCWSTR name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

BOOL QueryNumber(HKEY key, LPCWSTR name) {
  BYTE data[4];
  DWORD size = sizeof data;
  DWORD type = 0;
  // The data read is dropped and only success counts; a value longer than 4 bytes fails with
  // ERROR_MORE_DATA and gives FALSE.
  return RegQueryValueExW(key, name, nullptr, &type, data, &size) == ERROR_SUCCESS;
}
