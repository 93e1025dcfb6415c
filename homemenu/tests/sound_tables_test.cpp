/*
 * Checks the two lookups behind the sound settings: a volume level gives a mixer value, and a
 * preset number gives a set of sound values. An unknown level falls back to the loudest value,
 * whereas an unknown preset yields a null pointer that the caller has to test.
 */
#include "shell/sound_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(VolumeForLevelTest, TenLevelsWithTheirUnevenSteps) {
  // Steps are 0x22222222 up to level 5, 0x11111111 up to level 8, and 0x22222222 again for the
  // last.
  const DWORD expected[] = {0x00000000, 0x22222222, 0x44444444, 0x66666666, 0x88888888,
                            0xAAAAAAAA, 0xBBBBBBBB, 0xCCCCCCCC, 0xDDDDDDDD, 0xFFFFFFFF};
  for (DWORD level = 0; level < 10; ++level) {
    EXPECT_EQ(VolumeForLevel(level), expected[level]) << level;
  }
}

TEST(VolumeForLevelTest, LevelsAboveNineAreTheLoudest) {
  for (DWORD level : {10u, 11u, 255u, 0x80000000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(VolumeForLevel(level), 0xFFFFFFFFu) << level;
  }
}

TEST(FindSoundPresetTest, OnlyPresetsZeroThreeAndSevenExist) {
  struct Case {
    // Preset 0 exists although all its values are zero, so it differs from not found.
    DWORD preset, mute, screen, key;
  } presets[] = {{0, 0, 0, 0}, {3, 3, 0x10001, 0x10001}, {7, 7, 0x10002, 0x10002}};
  for (const Case& c : presets) {
    const SoundPreset* p = FindSoundPreset(c.preset);
    ASSERT_NE(p, nullptr) << c.preset;
    EXPECT_EQ(p->mute, c.mute);
    EXPECT_EQ(p->screen, c.screen);
    EXPECT_EQ(p->key, c.key);
  }
  // The key-click levels the settings programs store select no preset.
  for (DWORD other : {1u, 2u, 4u, 8u, 0xFFFFFFFFu}) {
    EXPECT_EQ(FindSoundPreset(other), nullptr) << other;
  }
}

}  // namespace
