/*
 * Holds the volume and sound preset tables with a lookup for each. A level past the end takes the
 * last entry, while an unknown preset gives null, which callers must check.
 */
#include "shared/sound_settings.h"

// The steps are uneven on purpose: level 6 is 0xBBBBBBBB.
const DWORD VolumeLevels[VOLUME_LEVEL_COUNT] = {
    0x00000000, 0x22222222, 0x44444444, 0x66666666, 0x88888888,
    0xAAAAAAAA, 0xBBBBBBBB, 0xCCCCCCCC, 0xDDDDDDDD, 0xFFFFFFFF,
};

DWORD VolumeForLevel(DWORD level) {
  if (level >= VOLUME_LEVEL_COUNT) level = VOLUME_LEVEL_COUNT - 1;
  return VolumeLevels[level];
}

const SoundPreset SoundPresets[SOUND_PRESET_COUNT] = {
    {0, 0, 0, 0},
    {3, 3, 0x10001, 0x10001},
    {7, 7, 0x10002, 0x10002},
};

const SoundPreset* FindSoundPreset(DWORD preset) {
  for (const SoundPreset& p : SoundPresets) {
    if (p.preset == preset) return &p;
  }
  return nullptr;
}
