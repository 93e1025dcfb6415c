// The hook through which CreateFileW reaches the device drivers.
//
// A device name is a name ending in ":" ("CHT1:", "COM4:", "BAK1:") or a path under
// "\StoreMgr\". CreateFileW hands such names to the opener that the device services install;
// while none is installed, no device exists and the open fails with ERROR_FILE_NOT_FOUND.
// The opener returns a handle whose object derives from ce::file::Stream (so that ReadFile
// and WriteFile reach the driver), or INVALID_HANDLE_VALUE with the last error set.
#pragma once

#include <ce/base.h>

namespace ce::file {

using DeviceOpener = HANDLE (*)(LPCWSTR name, DWORD access);

void SetDeviceOpener(DeviceOpener opener);
bool IsDeviceName(LPCWSTR path);
// Opens a device name through the installed opener.
HANDLE OpenDevice(LPCWSTR name, DWORD access);

}  // namespace ce::file
