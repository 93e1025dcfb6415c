// The sound controls of the settings applets: the wave-out volume of a level, the two key-click
// levels and the platform's reload of its sound settings.
#pragma once

#include <ce/base.h>

constexpr DWORD KEY_CLICK_LOW = 1;   // the platform's sound preset 3
constexpr DWORD KEY_CLICK_HIGH = 2;  // the platform's sound preset 7

// waveOutSetVolume of device 0 with the level's volume; a level above 9 sounds as 9.
void ApplyVolumeLevel(DWORD level);

// Writes the key-click level's HKCU "ControlPanel\Volume" values and stores the level itself
// in PARAM_KEY_CLICK. Any level but 1 and 2 writes nothing.
void ApplyKeyClickLevel(DWORD level);

// Asks the platform to apply HKCU "ControlPanel\Volume"; shows the "No dll" box when
// "coredll.dll" cannot be loaded.
void UpdateAudioFromRegistry();
