// The hardware keys: only releases act, none saves, and 'D' first sends the shell home. A
// probe window of class "slave" stands in for the shell and writes what it receives.
#include <gtest/gtest.h>

#include "usual_scenario.h"

namespace usual_scenario {
namespace {

constexpr std::uint32_t kKeyD = 0x44;
constexpr std::uint32_t kKeyM = 0x4D;
constexpr std::uint32_t kEsc = 0x1B;
// WM_SHELL_HOME with wParam 0, as the probe reports a WM_USER + 1.
constexpr char kShellHome[] = "slave: step 0";

class KeysTest : public UsualScenario {
 protected:
  void StartShellStandIn() {
    std::string error;
    ASSERT_TRUE(device_.Start("\\windows\\probe.exe", "slave --color 000000", &error)) << error;
    ASSERT_TRUE(device_.WaitVisible(u"slave"));
  }

  // A change that Back would have saved, so that a key's end can show it saved nothing.
  void ChangeEverything() {
    TapControl("mute_rect");
    TapControl("volume_up_rect");
    TapControl("language_up_rect");
  }

  void ExpectNothingSaved() {
    EXPECT_EQ(SlotNumber(kSlotVolume), 6u);
    EXPECT_EQ(SlotNumber(kSlotMute), 0u);
    EXPECT_EQ(SlotNumber(kSlotLanguage), 0u);
    EXPECT_FALSE(UserValue(u"RoRirovove\\Volume", u"Volume"));
    EXPECT_EQ(UserValue(u"RoRirovove\\LanguageReg", u"Language")->data, (std::vector<std::uint8_t>{11, 0, 0, 0}));
  }
};

TEST_F(KeysTest, DSendsTheShellHomeAndQuitsWithoutSaving) {
  StartShellStandIn();
  StartApplet();
  ChangeEverything();
  const auto mark = Mark();
  ASSERT_TRUE(device_.Key(kKeyD));
  EXPECT_EQ(WaitAppletExit(), 0u);
  EXPECT_TRUE(device_.WaitLog(kShellHome, mark));
  EXPECT_TRUE(LinesOf(mark, {"registry"}).empty());
  ExpectNothingSaved();
}

TEST_F(KeysTest, DWithoutTheShellStillQuits) {
  StartApplet();
  ASSERT_TRUE(device_.Key(kKeyD));
  EXPECT_EQ(WaitAppletExit(), 0u);
}

TEST_F(KeysTest, MAndEscQuitWithoutTellingTheShell) {
  StartShellStandIn();
  for (std::uint32_t key : {kKeyM, kEsc}) {
    StartApplet();
    ChangeEverything();
    const auto mark = Mark();
    ASSERT_TRUE(device_.Key(key));
    EXPECT_EQ(WaitAppletExit(), 0u) << "key " << key;
    for (const std::string& line : device_.JournalLines(mark)) EXPECT_EQ(line.find(kShellHome), std::string::npos);
    ExpectNothingSaved();
  }
}

TEST_F(KeysTest, KeysActOnReleaseOnlyAndOthersDoNothing) {
  StartApplet();
  for (std::uint32_t key : {kKeyM, kKeyD, kEsc}) KeyDown(key);
  for (std::uint32_t key : {0x0Du, 0x41u, 0x25u}) Key(key);
  // Still taking the pen: the page did not end.
  const auto mark = Mark();
  TapControl("volume_down_rect");
  EXPECT_EQ(LinesOf(mark), (std::vector<std::string>{"waveOut: set volume 0xAAAAAAAA"}));
  ASSERT_TRUE(device_.KeyUp(kKeyM));
  EXPECT_EQ(WaitAppletExit(), 0u);
}

}  // namespace
}  // namespace usual_scenario
