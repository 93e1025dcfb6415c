#include <ce/registry.h>

#include <algorithm>

#include "browser/exe_browser_dlg.h"

CString CExeBrowserDlg::GetSdCardFolderName() {
  constexpr DWORD kBufferBytes = 1000;
  WCHAR buffer[kBufferBytes / sizeof(WCHAR)] = {};
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"System\\StorageManager\\Profiles\\SDMemory", 0, 0, &key) == ERROR_SUCCESS) {
    DWORD size = kBufferBytes;
    RegQueryValueExW(key, u"Folder", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
  }
  // A value that fills the buffer has no terminator of its own: its last unit is left out.
  const WCHAR* end = std::find(std::begin(buffer), std::end(buffer) - 1, u'\0');
  return CString(buffer, static_cast<int>(end - buffer));
}
