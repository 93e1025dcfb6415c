/*
 * Moves sound settings between the parameter store, the registry and the audio system, and reads
 * single machine-wide registry values. The volume is applied directly through wave-out, while a
 * sound preset is only written to the registry and needs UpdateAudioFromRegistry afterwards to
 * take effect. Registry failures are not reported, except by ReadLocalMachineValue, which returns
 * the error code.
 */
#include "shell/device_settings.h"

#include <ce/device.h>
#include <ce/process.h>
#include <ce/registry.h>
#include <shared/param_store.h>
#include <shared/sound_settings.h>

namespace {

HKEY CreateUserKey(LPCWSTR path, DWORD* disposition) {
  HKEY key = nullptr;
  // A writable array, because the class parameter is not a pointer to const.
  WCHAR noClass[] = u"";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, noClass, 0, 0, nullptr, &key, disposition) != ERROR_SUCCESS) {
    return nullptr;
  }
  return key;
}

void SetDword(HKEY key, LPCWSTR name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

}  // namespace

void ApplyStartupVolume() {
  DWORD level = 0;
  DWORD length = 0;
  // A store that cannot be read counts as level 0.
  if (!ReadParam(PARAM_VOLUME, &level, sizeof level, &length)) level = 0;

  DWORD disposition = 0;
  HKEY key = CreateUserKey(u"RoRirovove\\Volume", &disposition);
  // Only a newly created key gets the starting value 1; an existing one keeps what it holds. This
  // value does not affect the volume set below, which comes from the stored level even when the
  // key cannot be opened.
  if (key != nullptr && disposition == REG_CREATED_NEW_KEY) {
    // The number's raw bytes under the string type, as the settings program keeps it.
    const DWORD one = 1;
    RegSetValueExW(key, u"Volume", 0, REG_SZ, reinterpret_cast<const BYTE*>(&one), sizeof one);
  }
  waveOutSetVolume(nullptr, VolumeForLevel(level));
  if (key != nullptr) RegCloseKey(key);
}

void ApplySoundPreset(DWORD preset) {
  // An unknown preset returns before the key is created, so the registry stays as it was.
  const SoundPreset* values = FindSoundPreset(preset);
  if (values == nullptr) return;
  DWORD disposition = 0;
  HKEY key = CreateUserKey(u"ControlPanel\\Volume", &disposition);
  if (key == nullptr) return;
  SetDword(key, u"Mute", values->mute);
  SetDword(key, u"Screen", values->screen);
  SetDword(key, u"Key", values->key);
  RegCloseKey(key);
}

void UpdateAudioFromRegistry() {
  HMODULE module = LoadLibraryW(u"coredll.dll");
  if (module == nullptr) return;
  // Called without arguments; its result says nothing the shell acts on.
  if (FARPROC entry = GetProcAddressW(module, u"AudioUpdateFromRegistry")) entry();
  FreeLibrary(module);
}

// On entry *size is the room in data, on return the bytes of the value, so a caller can ask for
// the size first and then fetch. The value's type is not passed on.
LONG ReadLocalMachineValue(LPCWSTR keyPath, LPCWSTR valueName, BYTE* data, DWORD* size) {
  HKEY key = nullptr;
  const LONG opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_ALL_ACCESS, &key);
  if (opened != ERROR_SUCCESS) return opened;
  DWORD type = 0;
  const LONG result = RegQueryValueExW(key, valueName, nullptr, &type, data, size);
  RegCloseKey(key);
  return result;
}
