#include "file/device_names.h"

#include <ce/wstr.h>

#include "device/driver_handle.h"

namespace ce::file {
namespace {
// The simulated drivers are there from the start; tests may put another opener in their place.
DeviceOpener g_opener = &ce::device::OpenDriver;
}

void SetDeviceOpener(DeviceOpener opener) { g_opener = opener; }

bool IsDeviceName(LPCWSTR path) {
  if (!path || !*path) return false;
  LPCWSTR name = (*path == u'\\') ? path + 1 : path;
  if (_wcsnicmp(name, u"StoreMgr\\", 9) == 0) return true;
  return path[wcslen(path) - 1] == u':';
}

HANDLE OpenDevice(LPCWSTR name, DWORD access) {
  if (!g_opener) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  return g_opener(name, access);
}

}  // namespace ce::file
