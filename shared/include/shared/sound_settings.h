// The sound tables every program that sets the volume or the key click shares: the wave-out
// volume of each volume level, and the platform's key and screen sound presets.
#pragma once

#include <ce/base.h>

constexpr int VOLUME_LEVEL_COUNT = 10;
// Each value holds the same 16-bit volume for the left (low half) and right channel.
extern const DWORD VolumeLevels[VOLUME_LEVEL_COUNT];

// A stored level above the table is taken as the loudest level.
DWORD VolumeForLevel(DWORD level);

// The three REG_DWORD values of HKCU "ControlPanel\Volume" that one preset writes.
struct SoundPreset {
  DWORD preset;  // the number the shell finds in the key-click slot
  DWORD mute;
  DWORD screen;
  DWORD key;
};

constexpr int SOUND_PRESET_COUNT = 3;
extern const SoundPreset SoundPresets[SOUND_PRESET_COUNT];

// The preset with that number (0, 3 or 7); NULL for any other.
const SoundPreset* FindSoundPreset(DWORD preset);
