// The wave-out volume of each volume level and the platform's key and screen sound presets.
// The settings programs set the same values.
#pragma once

#include <ce/base.h>

constexpr int VOLUME_LEVEL_COUNT = 10;
extern const DWORD VolumeLevels[VOLUME_LEVEL_COUNT];

// A stored level above the table is taken as the loudest level.
DWORD VolumeForLevel(DWORD level);

struct SoundPreset {
  DWORD preset;  // the number stored in the key-click slot
  DWORD mute;
  DWORD screen;
  DWORD key;
};

constexpr int SOUND_PRESET_COUNT = 3;
extern const SoundPreset SoundPresets[SOUND_PRESET_COUNT];

// The preset with that number (0, 3 or 7); NULL for any other.
const SoundPreset* FindSoundPreset(DWORD preset);
