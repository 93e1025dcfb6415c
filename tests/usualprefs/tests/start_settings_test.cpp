// What the applet reads at start, what it writes back when a slot cannot be read, the registry
// mirrors it creates, and the page it shows from them.
#include <gtest/gtest.h>

#include "usual_scenario.h"

namespace usual_scenario {
namespace {

class StartSettingsTest : public UsualScenario {};

TEST_F(StartSettingsTest, FactorySettingsAreShownAndNothingIsWrittenBackButTheMirrors) {
  const auto mark = Mark();
  StartApplet();
  // English, volume 6, key click 2, not muted: the factory file.
  ExpectPage(SampleModel(), PageLook{});
  EXPECT_EQ(SlotNumber(kSlotKeyClick), 2u);
  EXPECT_EQ(SlotNumber(kSlotSkinColour), 0u);
  EXPECT_EQ(SlotNumber(kSlotTransition), 0u);
  // The mute reader makes the volume key with its one value; the volume reader finds it.
  EXPECT_EQ(LinesOf(mark), (std::vector<std::string>{
                               "registry: created HKCU\\RoRirovove\\Volume",
                               "registry: set HKCU\\RoRirovove\\Volume \"Mute\" type 1 4 bytes 00000000",
                               "registry: created HKCU\\RoRirovove\\LanguageReg",
                               "registry: set HKCU\\RoRirovove\\LanguageReg \"Language\" type 1 4 bytes 0b000000",
                           }));
  EXPECT_FALSE(UserValue(u"RoRirovove\\Volume", u"Volume"));
  // Neither the level nor the mute state reaches the sound device when the page opens.
  EXPECT_TRUE(LinesOf(mark, {"waveOut"}).empty());
}

TEST_F(StartSettingsTest, ExistingMirrorsAreOnlyQueriedAndAMissingMuteIsAdded) {
  SetUserValue(u"RoRirovove\\Volume", u"Volume", 1, 3);
  SetUserValue(u"RoRirovove\\LanguageReg", u"Language", 1, 5);
  auto mark = Mark();
  StartApplet();
  EXPECT_EQ(LinesOf(mark, {"registry"}),
            (std::vector<std::string>{"registry: set HKCU\\RoRirovove\\Volume \"Mute\" type 1 4 bytes 00000000"}));
  ASSERT_TRUE(UserValue(u"RoRirovove\\Volume", u"Volume"));
  EXPECT_EQ(UserValue(u"RoRirovove\\Volume", u"Volume")->data, (std::vector<std::uint8_t>{3, 0, 0, 0}));
  // The slots are the source: the mirrors' values are not shown.
  ExpectPage(SampleModel(), PageLook{});
}

TEST_F(StartSettingsTest, UnreadableSlotsElevenTwelveAndSevenAreWrittenTheOthersAreNot) {
  RemoveParamFile();
  StartApplet();
  EXPECT_EQ(SlotNumber(kSlotSkinColour), 0u);
  EXPECT_EQ(SlotNumber(kSlotTransition), 0u);
  EXPECT_EQ(SlotNumber(kSlotKeyClick), 1u);
  for (int slot : {kSlotVolume, kSlotMute, kSlotLanguage}) EXPECT_FALSE(SlotNumber(slot)) << "slot " << slot;
  // Simplified Chinese (its labels too), key click 1, volume 0, not muted.
  ExpectPage(SampleModel(), PageLook().Language(11).KeyClick(1).Level(0));
}

TEST_F(StartSettingsTest, StoredKeyClickOtherThanOneOrTwoShowsLevelOneAndStays) {
  struct Case {
    std::uint32_t stored;
    int shown;
  } cases[] = {{0, 1}, {3, 1}, {7, 1}, {1, 1}, {2, 2}};
  for (const Case& c : cases) {
    WriteSlotNumber(kSlotKeyClick, c.stored);
    StartApplet();
    ExpectPage(SampleModel(), PageLook().KeyClick(c.shown), "stored " + std::to_string(c.stored));
    EXPECT_EQ(SlotNumber(kSlotKeyClick), c.stored);
    QuitApplet();
  }
}

TEST_F(StartSettingsTest, MuteVolumeAndLanguageAsStored) {
  struct Case {
    std::uint32_t mute, volume, language;
    PageLook look;
  } cases[] = {
      {1, 3, 0, PageLook().Level(3).Muted()},
      {2, 0, 0, PageLook().Level(0)},   // only 1 mutes
      {0, 12, 0, PageLook().Level(9)},  // above the table: shown as 9
      {0, 9, 11, PageLook().Language(11).Level(9)},
  };
  for (const Case& c : cases) {
    WriteSlotNumber(kSlotMute, c.mute);
    WriteSlotNumber(kSlotVolume, c.volume);
    WriteSlotNumber(kSlotLanguage, c.language);
    StartApplet();
    ExpectPage(SampleModel(), c.look,
               "mute " + std::to_string(c.mute) + ", volume " + std::to_string(c.volume) + ", language " +
                   std::to_string(c.language));
    QuitApplet();
  }
}

}  // namespace
}  // namespace usual_scenario
