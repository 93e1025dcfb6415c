/*
 * Pins the tables behind the sound settings: the volume value for each level, and the presets that
 * can be looked up by number.
 */
#include "shared/sound_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundSettingsTest, VolumeLevelsWithTheirUnevenStepsAndTheLoudestAboveNine) {
  // Levels 0 to 5 rise by 0x22222222 and levels 6 to 8 by 0x11111111; level 9 jumps from
  // 0xDDDDDDDD to the maximum, which larger levels get too.
  const DWORD expected[] = {0x00000000, 0x22222222, 0x44444444, 0x66666666, 0x88888888,
                            0xAAAAAAAA, 0xBBBBBBBB, 0xCCCCCCCC, 0xDDDDDDDD, 0xFFFFFFFF};
  for (DWORD level = 0; level < 10; ++level) EXPECT_EQ(VolumeForLevel(level), expected[level]) << level;
  for (DWORD level : {10u, 255u, 0xFFFFFFFFu}) EXPECT_EQ(VolumeForLevel(level), 0xFFFFFFFFu) << level;
}

TEST(SoundSettingsTest, OnlyPresetsZeroThreeAndSevenExist) {
  const SoundPreset expected[] = {{0, 0, 0, 0}, {3, 3, 0x10001, 0x10001}, {7, 7, 0x10002, 0x10002}};
  for (const SoundPreset& e : expected) {
    const SoundPreset* p = FindSoundPreset(e.preset);
    ASSERT_NE(p, nullptr) << e.preset;
    EXPECT_EQ(p->mute, e.mute);
    EXPECT_EQ(p->screen, e.screen);
    EXPECT_EQ(p->key, e.key);
  }
  // The key-click levels the applets store select no preset.
  for (DWORD other : {1u, 2u, 4u, 0xFFFFFFFFu}) EXPECT_EQ(FindSoundPreset(other), nullptr) << other;
}

}  // namespace
