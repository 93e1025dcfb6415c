// The boot launcher on the sample image: what it starts, in which order, with which pauses,
// and the calibration request it leaves after an update. Times are read off the journal's
// device-clock stamps, exact on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "fixture/param_slots.h"
#include "fixture/scenario_test.h"

namespace {

using devsim::scenario::BootConfig;
using devsim::scenario::Device;
using devsim::scenario::Program;

constexpr char kLauncher[] = "\\windows\\startgate.exe";
constexpr char kShell[] = "\\NANDFLASH\\homemenu.exe";
constexpr char kPackage[] = "\\SDMMC\\UPAPP.SRC";
constexpr char kUpdater[] = "\\windows\\pkginstall.exe";
constexpr char kPlatformShell[] = "\\windows\\explorer.exe";
constexpr int kSlotCalibrateRequest = 18;
constexpr std::uint32_t kEsc = 0x1B;
constexpr std::uint64_t kProbeMs = 100;
constexpr std::uint64_t kProbes = 30;
constexpr std::uint64_t kUpdatePauseMs = 2000;

class BootLauncherTest : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override {
    BootConfig config;
    config.image = BootConfig::Image::kSample;
    config.clock = BootConfig::Clock::kVirtual;
    BootDevice(config);
  }

  // The device-clock stamp of the first journal line holding `text`, waiting for it to come.
  std::uint64_t StampOf(const std::string& text) {
    std::optional<std::string> line = device_.WaitLog(text);
    EXPECT_TRUE(line) << "no journal line with: " << text;
    if (!line) return 0;
    std::ifstream in(device_.root() + "/.devsim/journal.log");
    std::string raw;
    while (std::getline(in, raw)) {
      if (raw.find(text) != std::string::npos) return std::stoull(raw.substr(0, raw.find(' ')));
    }
    return 0;
  }

  void RemoveShell() { std::filesystem::remove(device_.HostPath(kShell)); }

  // Any bytes do: the launcher only looks for the file.
  void PutPackage() {
    std::ofstream(device_.HostPath("\\SDMMC") + "/UPAPP.SRC", std::ios::binary) << "package";
  }

  // A stand-in program that runs until Esc takes the updater's or the platform shell's place.
  void InstallStandin(const std::string& device_path) {
    std::string error;
    ASSERT_TRUE(device_.Install(Device::Binary("standin_game"), device_path, &error)) << error;
  }

  std::optional<std::uint32_t> CalibrateRequest() {
    return devsim::scenario::param::ReadNumber(device_, kSlotCalibrateRequest);
  }

  Program StartLauncher() {
    std::string error;
    std::optional<Program> launcher = device_.Start(kLauncher, "", &error);
    EXPECT_TRUE(launcher) << error;
    return launcher.value_or(Program{});
  }
};

TEST_F(BootLauncherTest, ShellWithoutPackageStartsTheShellProbesThirtyTimesAndEnds) {
  Program launcher = StartLauncher();
  std::uint64_t started = StampOf(std::string("started ") + kLauncher);
  std::uint64_t shell = StampOf(std::string("started ") + kShell);
  EXPECT_EQ(device_.WaitExit(launcher), std::optional<std::uint32_t>(0));
  std::uint64_t ended = StampOf(std::string(kLauncher) + " exited with 0");

  EXPECT_EQ(shell - started, kProbeMs);  // the pause follows the probe that found it
  EXPECT_EQ(ended - shell, kProbes * kProbeMs);
  EXPECT_TRUE(device_.WaitWindow(u"slave"));
  EXPECT_TRUE(device_.FindWindow(u"slave")) << "the shell ended with the launcher";
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(0));
  for (const std::string& line : device_.JournalLines()) {
    EXPECT_EQ(line.find(kUpdater), std::string::npos) << line;
  }
}

TEST_F(BootLauncherTest, ShellAndPackagePauseThenWaitForTheUpdaterThenRequestCalibration) {
  PutPackage();
  InstallStandin(kUpdater);
  Program launcher = StartLauncher();
  std::uint64_t shell = StampOf(std::string("started ") + kShell);
  std::uint64_t updater = StampOf(std::string("started ") + kUpdater);
  EXPECT_EQ(updater - shell, kProbeMs + kUpdatePauseMs);

  // The launcher waits while the updater runs, beside the shell: with nothing left to do by
  // itself, it has not ended.
  ASSERT_TRUE(device_.WaitVisible(u"StandinGame"));
  ASSERT_TRUE(device_.WaitIdle());
  EXPECT_FALSE(device_.WaitExit(launcher, 0));
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(0));

  ASSERT_TRUE(device_.Key(kEsc));
  EXPECT_EQ(device_.WaitExit(launcher), std::optional<std::uint32_t>(0));
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(1));
  EXPECT_TRUE(device_.FindWindow(u"slave"));
}

TEST_F(BootLauncherTest, PackageWithoutShellStartsTheUpdaterWithoutThePause) {
  RemoveShell();
  PutPackage();
  InstallStandin(kUpdater);
  Program launcher = StartLauncher();
  std::uint64_t started = StampOf(std::string("started ") + kLauncher);
  std::uint64_t updater = StampOf(std::string("started ") + kUpdater);
  std::uint64_t probing = kProbes * kProbeMs + kProbeMs;  // 30 misses for the shell, 1 hit
  EXPECT_EQ(updater - started, probing);

  ASSERT_TRUE(device_.WaitVisible(u"StandinGame"));
  ASSERT_TRUE(device_.WaitIdle());
  ASSERT_TRUE(device_.Key(kEsc));
  EXPECT_EQ(device_.WaitExit(launcher), std::optional<std::uint32_t>(0));
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(1));
  EXPECT_FALSE(device_.FindWindow(u"slave"));
}

TEST_F(BootLauncherTest, AFailedUpdaterStartStillRequestsCalibration) {
  PutPackage();
  std::filesystem::remove(device_.HostPath(kUpdater));
  Program launcher = StartLauncher();
  EXPECT_TRUE(device_.WaitLog(std::string("cannot start ") + kUpdater));
  EXPECT_EQ(device_.WaitExit(launcher), std::optional<std::uint32_t>(0));
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(1));
}

TEST_F(BootLauncherTest, NeitherCalibratesThenWaitsForThePlatformShell) {
  RemoveShell();
  Program launcher = StartLauncher();
  std::uint64_t calibrated = StampOf("touch: calibrated");
  std::uint64_t explorer = StampOf(std::string("started ") + kPlatformShell);
  EXPECT_GE(explorer, calibrated);

  ASSERT_TRUE(device_.WaitVisible(u"StandinExplorer"));
  ASSERT_TRUE(device_.WaitIdle());
  EXPECT_FALSE(device_.WaitExit(launcher, 0)) << "the launcher must wait for the platform shell";
  ASSERT_TRUE(device_.Key(kEsc));
  EXPECT_EQ(device_.WaitExit(launcher), std::optional<std::uint32_t>(0));
  EXPECT_FALSE(device_.FindWindow(u"slave"));
}

TEST_F(BootLauncherTest, AShellThatAppearsWhileProbingIsFoundAtTheNextTry) {
  std::string shell_file = device_.HostPath(kShell);
  std::string parked = device_.root() + "/homemenu.parked";
  std::filesystem::rename(shell_file, parked);
  // The test holds the clock: the card comes in between the second probe and the third.
  ASSERT_TRUE(device_.HoldClock());
  Program launcher = StartLauncher();
  std::uint64_t started = StampOf(std::string("started ") + kLauncher);
  ASSERT_TRUE(device_.AdvanceClock(kProbeMs));
  for (const std::string& line : device_.JournalLines()) {
    EXPECT_EQ(line.find(std::string("started ") + kShell), std::string::npos) << "started before its file came";
  }
  std::filesystem::rename(parked, shell_file);
  ASSERT_TRUE(device_.AdvanceClock(2 * kProbeMs));
  ASSERT_TRUE(device_.HoldClock(false));
  std::uint64_t shell = StampOf(std::string("started ") + kShell);
  EXPECT_EQ(shell - started, 3 * kProbeMs);  // found at the third probe, started after its pause
  EXPECT_EQ(device_.WaitExit(launcher), std::optional<std::uint32_t>(0));
  EXPECT_TRUE(device_.FindWindow(u"slave"));
}

}  // namespace
