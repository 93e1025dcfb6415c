#include "idle/backlight.h"

#include <ce/device.h>
#include <ce/file.h>

namespace {

HANDLE OpenBacklight() {
  return CreateFileW(u"BAK1:", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

void BacklightCommand(DWORD code) {
  HANDLE driver = OpenBacklight();
  if (driver == INVALID_HANDLE_VALUE) return;
  DeviceIoControl(driver, code, nullptr, 0, nullptr, 0, nullptr, nullptr);
  CloseHandle(driver);
}

WORD GetBacklightLevel() {
  WORD level = 0;
  HANDLE driver = OpenBacklight();
  if (driver == INVALID_HANDLE_VALUE) return level;
  // The driver's own contract: the level comes back through the input buffer of size 0.
  DeviceIoControl(driver, BACKLIGHT_GET_LEVEL, &level, 0, nullptr, 0, nullptr, nullptr);
  CloseHandle(driver);
  return level;
}
