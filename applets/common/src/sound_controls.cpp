/*
 * Turns settings levels into sound: a volume level goes straight to the wave-out device, while a
 * key-click level becomes registry values and a stored parameter. ApplyKeyClickLevel does not ask
 * the platform to reload, so UpdateAudioFromRegistry has to follow it for the new values to be
 * applied.
 */
#include "applets/sound_controls.h"

#include <ce/device.h>
#include <ce/process.h>
#include <ce/registry.h>
#include <ce/window.h>
#include <shared/param_store.h>
#include <shared/sound_settings.h>

namespace {

void SetDword(HKEY key, LPCWSTR name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

}  // namespace

void ApplyVolumeLevel(DWORD level) { waveOutSetVolume(nullptr, VolumeForLevel(level)); }

void ApplyKeyClickLevel(DWORD level) {
  const SoundPreset* values = nullptr;
  if (level == KEY_CLICK_LOW) values = FindSoundPreset(3);
  if (level == KEY_CLICK_HIGH) values = FindSoundPreset(7);
  if (values == nullptr) return;

  HKEY key = nullptr;
  DWORD disposition = 0;
  WCHAR noClass[] = u"";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Volume", 0, noClass, 0, 0, nullptr, &key, &disposition) !=
      ERROR_SUCCESS) {
    // A key that cannot be opened skips the registry values, but the level is still stored below.
    key = nullptr;
  }
  if (key != nullptr) SetDword(key, u"Mute", values->mute);
  WriteParam(PARAM_KEY_CLICK, &level, sizeof level);
  if (key != nullptr) {
    SetDword(key, u"Screen", values->screen);
    SetDword(key, u"Key", values->key);
    RegCloseKey(key);
  }
}

void UpdateAudioFromRegistry() {
  HMODULE module = LoadLibraryW(u"coredll.dll");
  if (module == nullptr) {
    MessageBoxW(nullptr, u"No dll", u"No dll", MB_OK);
    return;
  }
  // Without this export the reload is skipped silently.
  if (FARPROC entry = GetProcAddressW(module, u"AudioUpdateFromRegistry")) entry();
  FreeLibrary(module);
}
