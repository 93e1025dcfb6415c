// What the shell puts into the device when it starts: calibration, language, volume and the
// key-click preset.
#include <cstdio>
#include <string>
#include <vector>

#include "shell_scenario.h"

namespace shell_scenario {
namespace {

// The bytes come out lowest first, as a little-endian device stores them, so 0x10001 gives
// "01000100". Nine chars hold the eight digits and the terminating null.
std::string HexLe(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF,
                value >> 24);
  return text;
}

// Rebuilds the text of the journal line for a 4-byte registry write. The key goes in without a
// leading backslash, and the type as its number: 4 is REG_DWORD, 1 is REG_SZ. A wrong space or
// quote here makes every comparison against it fail.
std::string SetLine(const std::string& key, const std::string& name, int type, std::uint32_t value) {
  return "registry: set HKCU\\" + key + " \"" + name + "\" type " + std::to_string(type) + " 4 bytes " +
         HexLe(value);
}

using ShellStartTest = ShellScenario;

TEST_F(ShellStartTest, FirstStartWithoutParameterFileCalibratesOnce) {
  BootShellDevice();
  RemoveParamFile();
  // Taken after the boot and the removal of the file, so the counts below cover just what this
  // start writes.
  const auto mark = Mark();
  StartShell();

  EXPECT_EQ(SlotNumber(kSlotLanguage), 0u);
  EXPECT_EQ(SlotNumber(kSlotCalibrateRequest), 0u);
  EXPECT_EQ(Matching(mark, "touch: calibrated").size(), 1u);
  // The calibration data are kept as the registry holds them.
  auto data = device_.Registry(kLocalMachine, u"\\HARDWARE\\DEVICEMAP\\TOUCH", u"CalibrationData");
  ASSERT_TRUE(data);
  EXPECT_EQ(SlotData(kSlotTouchCalibration), data->data);
  // The expected size comes from the registry value itself, so the test holds for calibration data
  // of any length.
  EXPECT_EQ(Matching(mark, "TouchPanel: dbSize=" + std::to_string(data->data.size()) + ".").size(), 1u);
  EXPECT_EQ(Matching(mark, "What we read is: ").size(), 1u);
  // An unreadable key-click slot applies no preset and reloads nothing.
  EXPECT_TRUE(Matching(mark, "ControlPanel\\Volume").empty());
  EXPECT_TRUE(Matching(mark, "audio: sound settings reloaded").empty());
  // An unreadable volume starts silent.
  EXPECT_EQ(Matching(mark, "waveOut: set volume 0x00000000").size(), 1u);

  CloseShell();
  const auto second = Mark();
  StartShell();
  // The parameter file is not removed again, so this start runs on what the first one left. The
  // pattern is the bare "touch:", which rules out more than a finished calibration.
  EXPECT_TRUE(Matching(second, "touch:").empty());
  EXPECT_EQ(SlotNumber(kSlotCalibrateRequest), 0u);
}

TEST_F(ShellStartTest, CalibrationRequestIsServedAndCleared) {
  BootShellDevice();
  // Must be stored before the start, because the start is what serves it. The check for 0 at the
  // end matters: a request left standing would calibrate again at the next start.
  WriteSlotNumber(kSlotCalibrateRequest, 1);
  const auto mark = Mark();
  StartShell();
  EXPECT_EQ(Matching(mark, "touch: calibrated").size(), 1u);
  EXPECT_EQ(SlotNumber(kSlotCalibrateRequest), 0u);
}

TEST_F(ShellStartTest, KeyClickSlotSelectsOnlyPresetsZeroThreeAndSeven) {
  BootShellDevice();
  // Where applied is false, mute and click are not read and their zeros mean nothing.
  struct Case {
    std::uint32_t stored;
    bool applied;
    std::uint32_t mute, click;
  } cases[] = {
      {0, true, 0, 0}, {3, true, 3, 0x10001}, {7, true, 7, 0x10002}, {1, false, 0, 0}, {2, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key click " + std::to_string(c.stored));
    WriteSlotNumber(kSlotKeyClick, c.stored);
    const auto mark = Mark();
    StartShell();
    std::vector<std::string> sequence;
    // Both kinds of line go into one list in journal order. That lets the test see that the reload
    // comes after the three writes, which separate counts could not show.
    for (const std::string& line : LinesFrom(mark)) {
      if (line.find("ControlPanel\\Volume") != std::string::npos ||
          line.find("audio: sound settings reloaded") != std::string::npos) {
        sequence.push_back(line);
      }
    }
    std::vector<std::string> expected;
    // For a refused preset the list stays empty, so the size check below demands that there is
    // neither a write nor a reload.
    if (c.applied) {
      expected = {SetLine("ControlPanel\\Volume", "Mute", 4, c.mute),
                  SetLine("ControlPanel\\Volume", "Screen", 4, c.click),
                  SetLine("ControlPanel\\Volume", "Key", 4, c.click), "audio: sound settings reloaded"};
    }
    // Has to be fatal: the loop below indexes sequence by the size of expected.
    ASSERT_EQ(sequence.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(sequence[i].substr(0, expected[i].size()), expected[i]) << sequence[i];
    }
    CloseShell();
  }
}

TEST_F(ShellStartTest, StoredVolumeLevelSetsItsWaveOutVolume) {
  BootShellDevice();
  // Set once ahead of the loop and not moved, so the checks after it count over all twelve starts.
  const auto first = Mark();
  // The steps are uneven: 0x2222 per channel up to level 5, 0x1111 up to level 8, then a jump to
  // full at 9. Anything above 9 stays at full, including 0xFFFFFFFF, which would be -1 if read as
  // signed.
  struct Case {
    std::uint32_t level;
    const char* volume;
  } cases[] = {
      {0, "0x00000000"},  {1, "0x22222222"}, {2, "0x44444444"}, {3, "0x66666666"},
      {4, "0x88888888"},  {5, "0xAAAAAAAA"}, {6, "0xBBBBBBBB"}, {7, "0xCCCCCCCC"},
      {8, "0xDDDDDDDD"},  {9, "0xFFFFFFFF"}, {10, "0xFFFFFFFF"}, {0xFFFFFFFF, "0xFFFFFFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    WriteSlotNumber(kSlotVolume, c.level);
    const auto mark = Mark();
    StartShell();
    // Matched without a value, so a start that set a second, different volume would fail the
    // count.
    auto set = Matching(mark, "waveOut: set volume");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_NE(set[0].find(std::string("set volume ") + c.volume), std::string::npos) << set[0];
    CloseShell();
  }
  // The shell's keys: made at the first start with their raw 4-byte values, never again.
  EXPECT_EQ(Matching(first, "registry: created HKCU\\RoRirovove\\Volume").size(), 1u);
  // The value stays 1 while the loop stores other levels in the slot, so this key does not follow
  // the slot.
  EXPECT_EQ(Matching(first, SetLine("RoRirovove\\Volume", "Volume", 1, 1)).size(), 1u);
  EXPECT_EQ(Matching(first, "registry: created HKCU\\RoRirovove\\LanguageReg").size(), 1u);
  auto volume = device_.Registry(kCurrentUser, u"RoRirovove\\Volume", u"Volume");
  ASSERT_TRUE(volume);
  EXPECT_EQ(volume->type, 1u);
  EXPECT_EQ(volume->data, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  // Every start copies the stored language into the mirror, in the same raw form.
  EXPECT_EQ(Matching(first, SetLine("RoRirovove\\LanguageReg", "Language", 1, 0)).size(), std::size(cases));
  auto language = device_.Registry(kCurrentUser, u"RoRirovove\\LanguageReg", u"Language");
  ASSERT_TRUE(language);
  EXPECT_EQ(language->type, 1u);
  EXPECT_EQ(language->data, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(ShellStartTest, PortMessagesWriteOneByteToComFour) {
  BootShellDevice();
  StartShell();
  auto mark = Mark();
  Poke("0x15E9 0 0");
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_EQ(Matching(mark, "COM4: wrote").size(), 1u);
  EXPECT_EQ(Matching(mark, "COM4: wrote AA").size(), 1u);
  mark = Mark();
  // Nonzero parameters on purpose: the byte written depends on the message number, not on them.
  Poke("0x15EA 7 9");
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_EQ(Matching(mark, "COM4: wrote").size(), 1u);
  EXPECT_EQ(Matching(mark, "COM4: wrote 55").size(), 1u);
}

}  // namespace
}  // namespace shell_scenario
