// The page's controls: what each does on release, what reaches the sound device, the
// platform's sound settings and the store, how a press looks and where the pen is taken.
#include <gtest/gtest.h>

#include <utility>

#include "usual_scenario.h"

namespace usual_scenario {
namespace {

using Lines = std::vector<std::string>;
using Slots = std::vector<std::pair<int, std::uint32_t>>;

// The digits go into the text as given and the journal is compared as text, so write them as the
// journal prints them, in capitals. Muting and level 0 expect the same line, 00000000; level 6
// expects BBBBBBBB.
std::string Volume(const char* hex) { return std::string("waveOut: set volume 0x") + hex; }

// Lists the journal of one key-click change in order: three registry writes, then the library is
// loaded, its function found, the sound settings reloaded and the library freed. A level other
// than 1 gives the lines of level 2. The missing-library test keeps the first three lines by
// count, so the registry writes must stay in front.
Lines KeyClickLines(int level) {
  const char* mute = level == 1 ? "03000000" : "07000000";
  // The registry lines show the bytes as stored, low byte first, while the reload line shows the
  // number: 01000100 and 0x00010001 are the same value, and so are 02000100 and 0x00010002.
  const char* click = level == 1 ? "01000100" : "02000100";
  const char* shown = level == 1 ? "0x00010001" : "0x00010002";
  return {
      std::string("registry: set HKCU\\ControlPanel\\Volume \"Mute\" type 4 4 bytes ") + mute,
      std::string("registry: set HKCU\\ControlPanel\\Volume \"Screen\" type 4 4 bytes ") + click,
      std::string("registry: set HKCU\\ControlPanel\\Volume \"Key\" type 4 4 bytes ") + click,
      "modules: usualprefs.exe LoadLibrary \"coredll.dll\": loaded",
      "modules: usualprefs.exe GetProcAddress coredll.dll \"AudioUpdateFromRegistry\": found",
      std::string("audio: sound settings reloaded: Mute 0x0000000") + (level == 1 ? "3" : "7") + ", Screen " + shown +
          ", Key " + shown,
      "modules: usualprefs.exe FreeLibrary coredll.dll",
  };
}

// One tap on a page already started. Slots not named in `before` keep what the fixture gave them,
// and of the four slots checked, those not named in `stored` must come through the tap unchanged.
struct ActionCase {
  const char* name;
  Slots before;
  const char* control;
  Lines lines;
  PageLook after;
  Slots stored;  // slots the action writes
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ActionCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class ControlActionTest : public UsualScenario, public ::testing::WithParamInterface<ActionCase> {};

// Compares the journal, the page and four slots after one tap. A change that is shown but not yet
// saved is covered too: MuteSilences expects a muted page with `stored` empty, so the mute slot
// must still hold its old value.
TEST_P(ControlActionTest, ReleaseActsAndRedrawsOnlyWhatChanged) {
  const ActionCase& c = GetParam();
  for (const auto& [slot, value] : c.before) WriteSlotNumber(slot, value);
  StartApplet();
  const int kept[] = {kSlotVolume, kSlotMute, kSlotLanguage, kSlotKeyClick};
  // Read after the start, so a write made while starting is not taken for the tap's. The optional
  // keeps a missing slot apart from one that holds 0.
  std::vector<std::optional<std::uint32_t>> before;
  for (int slot : kept) before.push_back(SlotNumber(slot));

  const auto mark = Mark();
  TapControl(c.control);
  EXPECT_EQ(LinesOf(mark), c.lines);
  ExpectPage(SampleModel(), c.after);
  for (std::size_t i = 0; i < std::size(kept); ++i) {
    // The old value stands unless `stored` names the slot: KeyClickUpFromHigh expects 1 in the
    // key-click slot and the old values in the other three.
    std::optional<std::uint32_t> expected = before[i];
    for (const auto& [slot, value] : c.stored)
      if (slot == kept[i]) expected = value;
    EXPECT_EQ(SlotNumber(kept[i]), expected) << "slot " << kept[i];
  }
  EXPECT_TRUE(AppletRuns());
}

// With an empty `before` the page starts at level 6, unmuted, in language 0 with key click 2, so
// VolumeUp expects level 7. Language(11) sets both the labels' language and the name shown;
// Named(1) must follow it to change the name alone, because the labels stay in the starting
// language. For index 20, Language leaves the name state at 0, which draws no name.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlActionTest,
    ::testing::Values(
        ActionCase{"MuteSilences", {}, "mute_rect", {Volume("00000000")}, PageLook().Muted(), {}},
        ActionCase{"UnmuteAppliesTheLevel", {{kSlotMute, 1}}, "mute_rect", {Volume("BBBBBBBB")}, PageLook(), {}},
        ActionCase{"VolumeUp", {}, "volume_up_rect", {Volume("CCCCCCCC")}, PageLook().Level(7), {}},
        ActionCase{"VolumeUpAtNineAppliesNineAgain",
                   {{kSlotVolume, 9}},
                   "volume_up_rect",
                   {Volume("FFFFFFFF")},
                   PageLook().Level(9),
                   {}},
        ActionCase{"VolumeAboveNineCountsAsNine",
                   {{kSlotVolume, 12}},
                   "volume_up_rect",
                   {Volume("FFFFFFFF")},
                   PageLook().Level(9),
                   {}},
        ActionCase{"VolumeDown", {}, "volume_down_rect", {Volume("AAAAAAAA")}, PageLook().Level(5), {}},
        ActionCase{
            "VolumeDownAtZero", {{kSlotVolume, 0}}, "volume_down_rect", {Volume("00000000")}, PageLook().Level(0), {}},
        ActionCase{
            "VolumeWhileMutedStaysSilent", {{kSlotMute, 1}}, "volume_up_rect", {}, PageLook().Level(7).Muted(), {}},
        ActionCase{"KeyClickUpFromHigh",
                   {},
                   "key_volume_up_rect",
                   KeyClickLines(1),
                   PageLook().KeyClick(1),
                   {{kSlotKeyClick, 1}}},
        ActionCase{"KeyClickDownFromLow",
                   {{kSlotKeyClick, 1}},
                   "key_volume_down_rect",
                   KeyClickLines(2),
                   PageLook(),
                   {{kSlotKeyClick, 2}}},
        ActionCase{"LanguageUpFromEnglishNamesChineseOnly", {}, "language_up_rect", {}, PageLook().Named(12), {}},
        ActionCase{"LanguageDownFromChinese",
                   {{kSlotLanguage, 11}},
                   "language_down_rect",
                   {},
                   PageLook().Language(11).Named(1),
                   {}},
        ActionCase{"LanguageInGermanStays", {{kSlotLanguage, 1}}, "language_up_rect", {}, PageLook().Language(1), {}},
        ActionCase{"LanguageOutsideTheTableShowsNoTexts",
                   {{kSlotLanguage, 20}},
                   "language_up_rect",
                   {},
                   PageLook().Language(20),
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The outcome here is what the release on Back writes. `stored` lists the slots to check and says
// nothing of the others.
struct BackCase {
  const char* name;
  Slots before;
  std::vector<const char*> controls;  // touched before Back
  const char* language;               // the 4 bytes saved, as the journal shows them
  const char* mute;
  const char* volume;
  Slots stored;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackTest : public UsualScenario, public ::testing::WithParamInterface<BackCase> {};

// The slots are written before the start, from which the page takes its state. The touches come
// before the mark, so what they log is left out and the writes of Back remain.
TEST_P(BackTest, StoresLanguageMuteAndVolumeThenQuits) {
  const BackCase& c = GetParam();
  for (const auto& [slot, value] : c.before) WriteSlotNumber(slot, value);
  StartApplet();
  for (const char* control : c.controls) TapControl(control);
  const auto mark = Mark();
  TapControl("back_rect");
  // Waiting for the exit first means the writes are finished before the journal and the slots are
  // read.
  EXPECT_EQ(WaitAppletExit(), 0u);
  // Three writes in this order and nothing else. Mute goes out as type 4, REG_DWORD, while
  // Language and Volume go out as type 1, REG_SZ, with the four raw bytes of the number, low byte
  // first.
  EXPECT_EQ(LinesOf(mark),
            (Lines{
                std::string("registry: set HKCU\\RoRirovove\\LanguageReg \"Language\" type 1 4 bytes ") + c.language,
                std::string("registry: set HKCU\\RoRirovove\\Volume \"Mute\" type 4 4 bytes ") + c.mute,
                std::string("registry: set HKCU\\RoRirovove\\Volume \"Volume\" type 1 4 bytes ") + c.volume,
            }));
  for (const auto& [slot, value] : c.stored) EXPECT_EQ(SlotNumber(slot), value) << "slot " << slot;
}

// ChangedVolumeWhileMuted starts at 6, steps down twice and saves 4 with mute still 1.
// ChineseSwitchedTwiceStaysChinese goes from 11 to 0 and back, so the second touch undoes the
// first. VolumeAboveNineIsSavedAsNine touches nothing before Back, so the cut from 12 to 9 does
// not need a volume step. Index 20 is not cut: it is saved as hex 14.
INSTANTIATE_TEST_SUITE_P(Back, BackTest,
                         ::testing::Values(BackCase{"Unchanged",
                                                    {},
                                                    {},
                                                    "00000000",
                                                    "00000000",
                                                    "06000000",
                                                    {{kSlotLanguage, 0}, {kSlotMute, 0}, {kSlotVolume, 6}}},
                                           BackCase{"MutedKeepsTheLevelOfTheBar",
                                                    {{kSlotVolume, 4}},
                                                    {"mute_rect"},
                                                    "00000000",
                                                    "01000000",
                                                    "04000000",
                                                    {{kSlotMute, 1}, {kSlotVolume, 4}}},
                                           BackCase{"EnglishSwitchedToChinese",
                                                    {},
                                                    {"language_up_rect"},
                                                    "0b000000",
                                                    "00000000",
                                                    "06000000",
                                                    {{kSlotLanguage, 11}}},
                                           BackCase{"ChineseSwitchedTwiceStaysChinese",
                                                    {{kSlotLanguage, 11}},
                                                    {"language_up_rect", "language_down_rect"},
                                                    "0b000000",
                                                    "00000000",
                                                    "06000000",
                                                    {{kSlotLanguage, 11}}},
                                           BackCase{"GermanStaysGerman",
                                                    {{kSlotLanguage, 1}},
                                                    {"language_up_rect"},
                                                    "01000000",
                                                    "00000000",
                                                    "06000000",
                                                    {{kSlotLanguage, 1}}},
                                           BackCase{"LanguageOutsideTheTableIsKept",
                                                    {{kSlotLanguage, 20}},
                                                    {},
                                                    "14000000",
                                                    "00000000",
                                                    "06000000",
                                                    {{kSlotLanguage, 20}}},
                                           BackCase{"VolumeAboveNineIsSavedAsNine",
                                                    {{kSlotVolume, 12}},
                                                    {},
                                                    "00000000",
                                                    "00000000",
                                                    "09000000",
                                                    {{kSlotVolume, 9}}},
                                           BackCase{"ChangedVolumeWhileMuted",
                                                    {{kSlotMute, 1}},
                                                    {"volume_down_rect", "volume_down_rect"},
                                                    "00000000",
                                                    "01000000",
                                                    "04000000",
                                                    {{kSlotMute, 1}, {kSlotVolume, 4}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page is already running when a test body begins, so a slot written there comes too late for
// the start. The tests count on beginning at level 6 with the sound on.
class PressTest : public UsualScenario {
 protected:
  void SetUp() override {
    UsualScenario::SetUp();
    StartApplet();
  }
  POINT At(const char* key) { return Middle(Skin::Sample().Rect(key)); }
  // Must stay outside the hit areas of the controls, since the tests press and release here to
  // touch nothing.
  static constexpr POINT kNowhere{150, 430};
};

// The pressed look ends when the pen leaves the control and does not return with it. The pen
// slides off again before the release, because a release on the control would act, as the next
// test shows.
TEST_F(PressTest, PressSlidOffLooksNormalAndAReleaseOverNothingDoesNothing) {
  const PageModel model = SampleModel();
  const POINT up = At("volume_up_rect");
  const auto mark = Mark();
  Press(up.x, up.y);
  ExpectPage(model, PageLook().Pressed("volume_up_rect"), "pressed");
  Move(kNowhere.x, kNowhere.y);
  ExpectPage(model, PageLook(), "slid off");
  Move(up.x, up.y);
  ExpectPage(model, PageLook(), "back on it: not pressed again");
  Move(kNowhere.x, kNowhere.y);
  Release(kNowhere.x, kNowhere.y);
  ExpectPage(model, PageLook(), "released over nothing");
  EXPECT_TRUE(LinesOf(mark).empty());
}

// The control under the release decides, not the one pressed: pressing up and releasing on down
// lowers 6 to 5.
TEST_F(PressTest, TheReleaseActsOnTheControlUnderIt) {
  const PageModel model = SampleModel();
  const POINT up = At("volume_up_rect");
  const POINT down = At("volume_down_rect");
  auto mark = Mark();
  Press(up.x, up.y);
  Move(down.x, down.y);
  Release(down.x, down.y);
  EXPECT_EQ(LinesOf(mark), (Lines{Volume("AAAAAAAA")}));
  ExpectPage(model, PageLook().Level(5));

  // Back onto the pressed control: shown normal, but the release still acts.
  mark = Mark();
  Press(up.x, up.y);
  Move(kNowhere.x, kNowhere.y);
  Move(up.x, up.y);
  Release(up.x, up.y);
  // Starts from the 5 left by the first half, so one step up gives 6 and the page is back to its
  // default look.
  EXPECT_EQ(LinesOf(mark), (Lines{Volume("BBBBBBBB")}));
  ExpectPage(model, PageLook());
}

TEST_F(PressTest, APressOutsideEveryControlReleasedOnBackSaves) {
  const POINT back = At("back_rect");
  Press(kNowhere.x, kNowhere.y);
  ASSERT_TRUE(device_.Release(back.x, back.y));
  EXPECT_EQ(WaitAppletExit(), 0u);
  EXPECT_EQ(SlotNumber(kSlotVolume), 6u);
  ASSERT_TRUE(UserValue(u"RoRirovove\\Volume", u"Volume"));
  EXPECT_EQ(UserValue(u"RoRirovove\\Volume", u"Volume")->type, 1u);
  EXPECT_EQ(UserValue(u"RoRirovove\\Volume", u"Mute")->type, 4u);
  EXPECT_EQ(UserValue(u"RoRirovove\\LanguageReg", u"Language")->type, 1u);
}

// Mute has no pressed look of its own: the picture follows its state, which changes on release.
// The last move checks that sliding off leaves that state as it was.
TEST_F(PressTest, MuteShowsItsStateWhilePressed) {
  const PageModel model = SampleModel();
  const POINT mute = At("mute_rect");
  Press(mute.x, mute.y);
  ExpectPage(model, PageLook(), "pressed while sound on");
  Release(mute.x, mute.y);
  ExpectPage(model, PageLook().Muted(), "muted");
  Press(mute.x, mute.y);
  ExpectPage(model, PageLook().Muted(), "pressed while muted");
  Move(kNowhere.x, kNowhere.y);
  ExpectPage(model, PageLook().Muted(), "slid off while muted");
}

// The mute control (250,155,310,215) is hit 40 pixels wider to the right; edges are outside.
TEST_F(PressTest, MuteHitAreaIsFortyPixelsWiderToTheRight) {
  // The right edge is 310 + 40 = 350, so 349 hits and 350 misses; on the left 251 hits and 250
  // misses. In height 156 and 214 hit, 155 and 215 miss.
  struct Case {
    int x, y;
    bool hits;
  } cases[] = {{349, 185, true},  {350, 185, false}, {250, 185, false}, {251, 185, true},
               {280, 155, false}, {280, 156, true},  {280, 214, true},  {280, 215, false}};
  // Follows the page's state, since a hit toggles it and the line expected next depends on the
  // hits before. The four hits end with the sound on again.
  bool muted = false;
  for (const Case& c : cases) {
    const auto mark = Mark();
    Tap(c.x, c.y);
    Lines expected;
    if (c.hits) {
      expected.push_back(Volume(muted ? "BBBBBBBB" : "00000000"));
      muted = !muted;
    }
    EXPECT_EQ(LinesOf(mark), expected) << "release at " << c.x << "," << c.y;
  }
  ExpectPage(SampleModel(), PageLook().Muted(muted));
}

// The key-click level is stored before the library is loaded, so a missing library costs the
// reload but not the setting.
TEST_F(PressTest, MissingLibraryShowsNoDllAfterTheKeyClickIsWritten) {
  AddServiceSetting("modules", "coredll.dll = missing");
  const auto mark = Mark();
  TapControl("key_volume_up_rect");
  ASSERT_TRUE(device_.WaitVisible(u"MessageBox"));
  auto box = device_.FindWindow(u"MessageBox");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, u"No dll");
  EXPECT_TRUE(device_.WaitLog("MessageBox [No dll] No dll", mark));
  EXPECT_EQ(SlotNumber(kSlotKeyClick), 1u);
  Lines written = KeyClickLines(1);
  // Keeps the three registry writes and drops the successful load and what follows it.
  written.resize(3);
  written.push_back("modules: usualprefs.exe LoadLibrary \"coredll.dll\": missing by the device's settings");
  EXPECT_EQ(LinesOf(mark), written);

  // 0x0D is the Return key, which closes the box. The page is compared once the box is gone and
  // the program is idle, so that its repaint is finished.
  ASSERT_TRUE(device_.Key(0x0D));
  ASSERT_TRUE(device_.WaitGone(u"MessageBox"));
  ASSERT_TRUE(device_.WaitIdle(applet().pid));
  // The page under the box is painted again, whole, with the new level's text.
  ExpectPage(SampleModel(), PageLook().KeyClick(1));
  // Looks from the mark to here, so the settings must not be reloaded after the box closes either.
  EXPECT_EQ(LinesOf(mark, {"audio"}), Lines{});
}

}  // namespace
}  // namespace usual_scenario
