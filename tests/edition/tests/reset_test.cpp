// Reset Default, seen in the parameter file's bytes, the registry and the device's services:
// the factory copy in place of the live file, then the device's part in its fixed order; the
// failures that do not stop it; and, from the shell's "System" cell, the shell's next start
// serving the calibration it requested.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/skin_layout.h"
#include "edition_scenario.h"
#include "fixture/param_slots.h"
#include "protocol/paths.h"

namespace edition_scenario {
namespace {

namespace param = devsim::scenario::param;

constexpr char kFactoryFile[] = "\\NandFlash\\config\\config.txt";
const std::vector<std::string> kDeviceSources = {"CHT1", "waveOut", "modules", "audio", "registry"};

// The device's part of the reset, as the journal tells it.
const std::vector<std::string> kResetLines = {
    "CHT1: open by edition.exe",
    "CHT1: IOCTL 25",
    "CHT1: IOCTL 30",
    "CHT1: close",
    "waveOut: set volume 0xFFFFFFFF",
    "modules: edition.exe LoadLibrary \"coredll.dll\": loaded",
    "modules: edition.exe GetProcAddress coredll.dll \"AudioUpdateFromRegistry\": found",
    "audio: sound settings reloaded: Mute 0x00000007, Screen 0x00010002, Key 0x00010002",
    "modules: edition.exe FreeLibrary coredll.dll",
    "registry: set HKCU\\ControlPanel\\Volume \"Mute\" type 4 4 bytes 07000000",
    "registry: set HKCU\\ControlPanel\\Volume \"Screen\" type 4 4 bytes 02000100",
    "registry: set HKCU\\ControlPanel\\Volume \"Key\" type 4 4 bytes 02000100",
};

class ResetTest : public EditionScenario {
 protected:
  // Presses and releases the reset button; the page ends with it.
  void Reset() {
    const POINT reset = Middle(Skin::Sample().reset);
    ASSERT_TRUE(device_.Tap(reset.x, reset.y));
  }
  std::string File(const char* path) { return device_.ReadFile(path).value_or(""); }
  static void PutNumber(std::string& file, int slot, std::uint32_t value) {
    const std::uint32_t at = param::kSlots[slot].offset;
    for (int i = 0; i < 4; ++i) {
      file[at + i] = static_cast<char>(i == 0 ? 4 : 0);
      file[at + 4 + i] = static_cast<char>(value >> (8 * i));
    }
  }
};

TEST_F(ResetTest, TheFactoryFileComesBackWithKeyClickTwoAndACalibrationRequest) {
  // A factory copy whose key click and calibration request hold other values, and a live file
  // changed everywhere the user can change it.
  std::string factory = File(kFactoryFile);
  ASSERT_EQ(factory.size(), param::kFileSize);
  PutNumber(factory, kSlotKeyClick, 3);
  PutNumber(factory, kSlotCalibrateRequest, 0);
  std::ofstream(device_.HostPath(kFactoryFile), std::ios::binary | std::ios::trunc) << factory;
  for (int slot : {5, 6, kSlotKeyClick, kSlotLanguage, 11, 17}) WriteSlotNumber(slot, 1);
  StartPage();
  const auto language = device_.Registry(kCurrentUser, u"RoRirovove\\LanguageReg", u"Language");
  ASSERT_TRUE(language) << "the page keeps the language mirror";
  const auto mark = Mark();
  Reset();
  EXPECT_EQ(WaitPageExit(), 0u);

  std::string expected = factory;
  PutNumber(expected, kSlotKeyClick, 2);
  PutNumber(expected, kSlotCalibrateRequest, 1);
  EXPECT_TRUE(File(param::kFile) == expected) << "the parameter file is not the factory copy with slots 7 and 18";
  EXPECT_EQ(LinesOf(mark, kDeviceSources), kResetLines);
  for (const auto& [name, value] : {std::pair{u"Mute", 7u}, {u"Screen", 0x10002u}, {u"Key", 0x10002u}}) {
    auto stored = device_.Registry(kCurrentUser, u"ControlPanel\\Volume", name);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, 4u);
    EXPECT_EQ(stored->data, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(value), 0,
                                                       static_cast<std::uint8_t>(value >> 16), 0}));
  }
  // The mirrors under RoRirovove stay as they were.
  EXPECT_EQ(device_.Registry(kCurrentUser, u"RoRirovove\\LanguageReg", u"Language")->data, language->data);
}

// Delete, then copy: without a factory copy the two slots the reset writes are all there is.
TEST_F(ResetTest, WithoutTheFactoryCopyTheFileHoldsOnlySlotsSevenAndEighteen) {
  std::filesystem::remove(device_.HostPath(kFactoryFile));
  StartPage();
  Reset();
  EXPECT_EQ(WaitPageExit(), 0u);
  // Slot 18 is the last: its write makes the file end at its data's end.
  const std::string file = File(param::kFile);
  ASSERT_EQ(file.size(), param::kSlots[kSlotCalibrateRequest].offset + 8u);
  EXPECT_EQ(SlotNumber(kSlotKeyClick), 2u);
  EXPECT_EQ(SlotNumber(kSlotCalibrateRequest), 1u);
  int written = 0;
  for (unsigned char c : file) written += c != 0;
  // A length word of 4 and a value of one byte for each of the two slots, zeroes elsewhere.
  EXPECT_EQ(written, 4) << "only the two slots' length words and values";
}

TEST_F(ResetTest, MissingServicesAreSkippedAndTheRestRuns) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> settings;
    bool box;
  } cases[] = {
      {"no driver, no library", {{"drivers", "CHT1 = missing"}, {"modules", "coredll.dll = missing"}}, true},
      {"no reload", {{"modules", "coredll.dll:AudioUpdateFromRegistry = missing"}}, false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(devsim::paths::Services(device_.root()));
    for (const auto& [section, line] : c.settings) AddServiceSetting(section, line);
    WriteSlotNumber(kSlotCalibrateRequest, 0);
    StartPage();
    const auto mark = Mark();
    Reset();
    if (c.box) {
      ASSERT_TRUE(AnswerBox()) << c.name;
    }
    EXPECT_EQ(WaitPageExit(), 0u) << c.name;
    EXPECT_EQ(Boxes(mark), c.box ? std::vector<std::string>{"MessageBox [No dll] No dll"} : std::vector<std::string>{})
        << c.name;
    EXPECT_TRUE(device_.WaitLog("waveOut: set volume 0xFFFFFFFF", mark, 0)) << c.name;
    EXPECT_FALSE(device_.WaitLog("audio: sound settings reloaded", mark, 0)) << c.name;
    EXPECT_EQ(c.box, !device_.WaitLog("CHT1: IOCTL", mark, 0)) << c.name;
    EXPECT_EQ(SlotNumber(kSlotCalibrateRequest), 1u) << c.name;
    EXPECT_EQ(SlotNumber(kSlotKeyClick), 2u) << c.name;
  }
}

// The whole road: the shell's "System" cell starts the page and waits for it; after the reset
// the shell's next start runs the calibration once and applies no key-click preset.
TEST_F(ResetTest, TheShellsNextStartServesTheReset) {
  constexpr int kCellSettings = 5;
  constexpr int kCellSystem = 15;
  std::string error;
  ASSERT_TRUE(device_.Install(devsim::scenario::Device::Binary("shell_poke"), "\\windows\\shell_poke.exe", &error))
      << error;
  auto startShell = [&] {
    auto shell = device_.Start("\\NANDFLASH\\homemenu.exe", "", &error);
    EXPECT_TRUE(shell) << error;
    EXPECT_TRUE(device_.WaitVisible(u"slave"));
    EXPECT_TRUE(shell && device_.WaitIdle(shell->pid));
    return shell.value_or(devsim::scenario::Program{});
  };
  auto tapCell = [&](int cell) {
    const image::layout::Rect& r = image::layout::kShellCells[cell].rect;
    return device_.Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2).has_value();
  };
  const devsim::scenario::Program shell = startShell();
  ASSERT_TRUE(tapCell(kCellSettings));
  ASSERT_TRUE(device_.WaitIdle(shell.pid));
  ASSERT_TRUE(tapCell(kCellSystem));
  ASSERT_TRUE(device_.WaitVisible(kPageClass)) << "the cell did not start the page";
  page_.pid = device_.FindWindow(kPageClass)->owner_pid;
  ASSERT_TRUE(device_.WaitIdle(page_.pid));
  Reset();
  ASSERT_TRUE(device_.WaitGone(kPageClass));
  ASSERT_TRUE(device_.WaitLog("process: \\NandFlash\\app\\edition.exe exited with 0"));
  EXPECT_EQ(SlotNumber(kSlotCalibrateRequest), 1u);

  auto poke = device_.Start("\\windows\\shell_poke.exe", "0x10 0 0", &error);  // WM_CLOSE
  ASSERT_TRUE(poke) << error;
  ASSERT_TRUE(device_.WaitExit(shell));
  const auto mark = Mark();
  startShell();
  int calibrations = 0;
  for (const std::string& line : device_.JournalLines(mark)) {
    calibrations += line.find("touch: calibrated") != std::string::npos;
    EXPECT_EQ(line.find("ControlPanel\\Volume"), std::string::npos) << line;
  }
  EXPECT_EQ(calibrations, 1);
  EXPECT_EQ(SlotNumber(kSlotCalibrateRequest), 0u);
  // The factory volume, level 6.
  EXPECT_TRUE(device_.WaitLog("waveOut: set volume 0xBBBBBBBB", mark, 0));
}

}  // namespace
}  // namespace edition_scenario
