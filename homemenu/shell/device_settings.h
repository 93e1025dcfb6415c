// The device settings the shell applies at start: volume, key and screen sounds.
#pragma once

#include <ce/base.h>

// Sets the wave-out volume from the stored level and makes sure "RoRirovove\Volume" exists.
void ApplyStartupVolume();

// Writes preset 0, 3 or 7 into the platform's sound settings.
void ApplySoundPreset(DWORD preset);

// Has the platform reload its sound settings from the registry.
void UpdateAudioFromRegistry();

// One value under HKEY_LOCAL_MACHINE; with data NULL only its size into *size.
LONG ReadLocalMachineValue(LPCWSTR keyPath, LPCWSTR valueName, BYTE* data, DWORD* size);
