#include "page/reset_defaults.h"

#include <applets/sound_controls.h>
#include <ce/ce.h>
#include <classlib/cwinapp.h>
#include <shared/param_store.h>

namespace {

constexpr DWORD kChtResetFirst = 25;
constexpr DWORD kChtResetSecond = 30;
constexpr DWORD kLoudestLevel = 9;

}  // namespace

void ResetDefaultAction() {
  SetCursor(LoadCursorW(AfxGetResourceHandle(), IDC_WAIT));
  // Delete, then copy: without a factory copy the file is gone and the device's part below
  // writes a new one that holds only its own two slots.
  DeleteFileW(PARAM_STORE_PATH);
  CopyFileW(PARAM_FACTORY_PATH, PARAM_STORE_PATH, FALSE);
  ResetDefaults();
}

void ResetDefaults() {
  SendChtResetCodes();
  ApplyVolumeLevel(kLoudestLevel);
  UpdateAudioFromRegistry();
  const DWORD requested = 1;
  WriteParam(PARAM_CALIBRATE_REQUEST, &requested, sizeof requested);
  ApplyKeyClickLevel(KEY_CLICK_HIGH);
}

void SendChtResetCodes() {
  HANDLE device = CreateFileW(u"CHT1:", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (device == INVALID_HANDLE_VALUE) return;
  DeviceIoControl(device, kChtResetFirst, nullptr, 0, nullptr, 0, nullptr, nullptr);
  DeviceIoControl(device, kChtResetSecond, nullptr, 0, nullptr, 0, nullptr, nullptr);
  CloseHandle(device);
}
