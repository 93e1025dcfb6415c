// The wave-out volume, the platform's sound-settings reload and the suspend of the power
// manager, with the input that wakes the device.
#include <ce/process.h>

#include <string>
#include <vector>

#include "device_fixture.h"
#include "program_side.h"
#include "protocol/registry.h"

namespace devsim::server::devices::testing {
namespace {

using Lines = std::vector<std::string>;

// coredll's "AudioUpdateFromRegistry", called the way programs call it.
std::string ReloadSoundSettings() {
  // The export is looked up by name at run time, so a missing module and a missing export both
  // come back as "no export" with the last error instead of ending in a call through a null
  // pointer.
  HMODULE core = LoadLibraryW(u"coredll.dll");
  FARPROC reload = core ? GetProcAddressW(core, u"AudioUpdateFromRegistry") : nullptr;
  if (!reload) return "no export " + std::to_string(GetLastError());
  // GetProcAddressW gives an untyped pointer, so the cast has to state the real signature, WINAPI
  // included, for the call to be valid.
  return Outcome(reinterpret_cast<BOOL(WINAPI*)()>(reload)());
}

class SoundPowerTest : public DeviceFixture {
 protected:
  // Stores the four bytes of data low byte first whatever the type says, so 0x10002 becomes 02 00
  // 01 00 even under a string type. A failing ASSERT_EQ leaves only this helper; the test that
  // called it runs on.
  void SetVolumeValue(const std::u16string& name, std::uint32_t type, std::uint32_t data) {
    const std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(data), static_cast<std::uint8_t>(data >> 8),
                                             static_cast<std::uint8_t>(data >> 16), static_cast<std::uint8_t>(data >> 24)};
    ASSERT_EQ(ToolCall(protocol::RegSetValue{kind::kRootCurrentUser, u"ControlPanel\\Volume", name, {type, bytes}}), 0);
  }
  // Reads the flag from the screen header, which stays readable after StopServer; the two wake-up
  // tests below rely on that.
  bool Lit() { return server_->screen().header()->backlight_on.load() != 0; }
};

// The numbers are the calls' own return codes: 0 for success, 2 (MMSYSERR_BADDEVICEID) for the
// handle 1 and 11 (MMSYSERR_INVALPARAM) for the null result pointer. That last call leaves no
// journal line, and the refused volume 0 does not replace 0xBBBBBBBB.
TEST_F(SoundPowerTest, VolumeIsKeptAndJournaledInHex) {
  StartServer();
  std::string report = RunProgram([] {
    DWORD volume = 0;
    std::string r = std::to_string(waveOutSetVolume(nullptr, 0xBBBBBBBB));
    r += " " + std::to_string(waveOutGetVolume(nullptr, &volume));
    r += " " + std::to_string(volume);
    r += " " + std::to_string(waveOutSetVolume(reinterpret_cast<HWAVEOUT>(1), 0));
    r += " " + std::to_string(waveOutGetVolume(nullptr, nullptr));
    return r;
  });
  EXPECT_EQ(report, "0 0 " + std::to_string(0xBBBBBBBBu) + " 2 11");
  const Lines expected = {
      "waveOut: set volume 0xBBBBBBBB",
      "waveOut: get volume 0xBBBBBBBB",
      "waveOut: set volume 0x00000000 refused: no device 1",
  };
  EXPECT_EQ(JournalLines({"waveOut"}), expected);
  StopServer();
  EXPECT_EQ(devices_->wave_out().volume(), 0xBBBBBBBBu);
}

// Both calls return 1 (MMSYSERR_ERROR). The 7 put into volume beforehand comes back unchanged,
// which shows that a failed get does not write to the caller's variable.
TEST_F(SoundPowerTest, VolumeFailsBySetting) {
  WriteSettings("[waveout]\nfail = yes\n");
  StartServer();
  std::string report = RunProgram([] {
    DWORD volume = 7;
    std::string r = std::to_string(waveOutSetVolume(nullptr, 0x22222222));
    r += " " + std::to_string(waveOutGetVolume(nullptr, &volume));
    r += " " + std::to_string(volume);
    return r;
  });
  EXPECT_EQ(report, "1 1 7");
  const Lines expected = {"waveOut: set volume 0x22222222 failed by setting", "waveOut: get volume failed by setting"};
  EXPECT_EQ(JournalLines({"waveOut"}), expected);
  StopServer();
  EXPECT_EQ(devices_->wave_out().volume(), 0xFFFFFFFFu) << "the volume of a fresh device, untouched";
}

// The second reload takes Mute from 3 to 7 and Key from 0x10001 to 0x10002. Screen is by then
// stored as type 1 (REG_SZ), so it is passed over and keeps the 0x10001 of the first reload.
TEST_F(SoundPowerTest, ReloadAppliesWhatTheRegistryHoldsEachTime) {
  StartServer(kModules);
  constexpr std::uint32_t kDword = 4;
  constexpr std::uint32_t kSz = 1;
  SetVolumeValue(u"Mute", kDword, 3);
  SetVolumeValue(u"Screen", kDword, 0x10001);
  SetVolumeValue(u"Key", kDword, 0x10001);
  EXPECT_EQ(RunProgram(ReloadSoundSettings), "TRUE");
  SetVolumeValue(u"Mute", kDword, 7);
  SetVolumeValue(u"Screen", kSz, 0x10002);  // not a number of the sound settings: kept
  SetVolumeValue(u"Key", kDword, 0x10002);
  RunProgram(ReloadSoundSettings);
  const Lines expected = {
      "audio: sound settings reloaded: Mute 0x00000003, Screen 0x00010001, Key 0x00010001",
      "audio: sound settings reloaded: Mute 0x00000007, Screen (none, kept), Key 0x00010002",
  };
  EXPECT_EQ(JournalLines({"audio"}), expected);
  StopServer();
  const SoundSettings& sound = devices_->wave_out().sound();
  EXPECT_EQ(sound.mute, 7u);
  EXPECT_EQ(sound.screen, 0x10001u);
  EXPECT_EQ(sound.key, 0x10002u);
}

// SetSystemPowerState returns its error code directly, and 50 is ERROR_NOT_SUPPORTED. One refused
// call asks by flag and one by name; the journal shows the name only where one was given, and
// 0x00001000 is POWER_FORCE.
TEST_F(SoundPowerTest, SuspendDarkensTheScreenAndOnlyTheSuspendStateIsTaken) {
  StartServer();
  std::string report = RunProgram([] {
    std::string r = std::to_string(SetSystemPowerState(nullptr, 0x00020000, POWER_FORCE));
    r += " " + std::to_string(SetSystemPowerState(u"resuming", 0, 0));
    r += " " + std::to_string(SetSystemPowerState(nullptr, POWER_STATE_SUSPEND, POWER_FORCE));
    return r;
  });
  EXPECT_EQ(report, "50 50 0");
  EXPECT_FALSE(Lit());
  const Lines expected = {
      "power: set state 0x00020000, options 0x00001000 refused: only the suspend state is supported",
      "power: set state 0x00000000, options 0x00000000, name \"resuming\" refused: only the suspend state is supported",
      "power: set state 0x00200000, options 0x00001000: suspended, screen dark",
  };
  EXPECT_EQ(JournalLines({"power"}), expected);
}

// The call returns 31 (ERROR_GEN_FAILURE), and a suspend that failed must not have darkened the
// screen on its way.
TEST_F(SoundPowerTest, SuspendFailsBySetting) {
  WriteSettings("[power]\nsuspend = fail\n");
  StartServer();
  EXPECT_EQ(RunProgram([] { return std::to_string(SetSystemPowerState(nullptr, POWER_STATE_SUSPEND, POWER_FORCE)); }),
            "31");
  EXPECT_TRUE(Lit());
  EXPECT_EQ(JournalLines({"power"}), Lines{"power: set state 0x00200000, options 0x00001000 failed by setting"});
}

// The input side on a stopped server: the area is driven directly, as the window area's
// routing drives it.
TEST_F(SoundPowerTest, TheFirstPressWakesTheDeviceAndIsSpentOnIt) {
  StartServer();
  StopServer();
  DevicesArea& area = *devices_;
  const struct {
    DeviceInput input;
    bool taken;
  } steps[] = {
      {{InputKind::kPenDown, 10, 20, 0}, false},  // awake: for the windows
      {{InputKind::kPenUp, 10, 20, 0}, false},
  };
  for (const auto& s : steps) EXPECT_EQ(area.TakeInput(s.input), s.taken);
  ASSERT_EQ(area.power().SetState(u"", POWER_STATE_SUSPEND, POWER_FORCE), 0u);
  // The pen down at (30,40) wakes the device, and the move and the pen up that belong to it are
  // taken too; otherwise the windows would see the end of a press whose start they never got. The
  // pen up closes that press, so the key up after it passes through.
  const struct {
    DeviceInput input;
    bool taken;
  } asleep[] = {
      {{InputKind::kPenDown, 30, 40, 0}, true},   // wakes
      {{InputKind::kPenMove, 31, 41, 0}, true},   // the rest of that press
      {{InputKind::kPenUp, 31, 41, 0}, true},
      {{InputKind::kKeyUp, 0, 0, 0x44}, false},   // awake again
      {{InputKind::kPenDown, 50, 60, 0}, false},
  };
  for (const auto& s : asleep) EXPECT_EQ(area.TakeInput(s.input), s.taken) << Describe(s.input);
  EXPECT_TRUE(Lit());
  ASSERT_EQ(area.power().SetState(u"", POWER_STATE_SUSPEND, POWER_FORCE), 0u);
  // The same rule for a key: the down wakes, its own up is taken with it, and the next down of the
  // same key reaches the windows.
  EXPECT_TRUE(area.TakeInput({InputKind::kKeyDown, 0, 0, 0x44}));
  EXPECT_TRUE(area.TakeInput({InputKind::kKeyUp, 0, 0, 0x44}));
  EXPECT_FALSE(area.TakeInput({InputKind::kKeyDown, 0, 0, 0x44}));
  const Lines expected = {
      "power: resumed on pen down at (30,40)",
      "power: resumed on key down 0x44",
  };
  // The "power" lines also hold both suspends, so only the resumes are compared: one per wake,
  // none for the rest of the press.
  Lines resumed;
  for (const std::string& line : JournalLines({"power"})) {
    if (line.find("resumed") != std::string::npos) resumed.push_back(line);
  }
  EXPECT_EQ(resumed, expected);
}

// Suspend and backlight darken the screen independently. Code 3 switches the backlight off before
// the suspend, so the key ends the suspend and is still taken, but the screen stays dark until the
// backlight itself is switched on.
TEST_F(SoundPowerTest, ASuspendedDeviceStaysDarkWhileItsBacklightIsOff) {
  StartServer();
  RunProgram([] {
    Command(u"BAK1:", 3);
    SetSystemPowerState(nullptr, POWER_STATE_SUSPEND, POWER_FORCE);
    return std::string();
  });
  StopServer();
  EXPECT_TRUE(devices_->TakeInput({InputKind::kKeyDown, 0, 0, 0x0D}));
  EXPECT_FALSE(devices_->power().suspended());
  EXPECT_FALSE(Lit()) << "the backlight is still off";
}

}  // namespace
}  // namespace devsim::server::devices::testing
