// A booted sample device for the updater's scenarios: packages put on its card, the updater
// started and ended, and what its page and the storage manager show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"

namespace pkginstall_scenario {

constexpr char kUpdater[] = "\\windows\\pkginstall.exe";
constexpr char kLauncher[] = "\\windows\\startgate.exe";
constexpr char kShell[] = "\\NANDFLASH\\homemenu.exe";
// The window class of the updater's page, a dialog.
constexpr char16_t kPageClass[] = u"Dialog";

// Centres of the page's buttons on the 800 x 480 screen, below the pictures.
constexpr int kUpdateX = 254, kReturnX = 546, kButtonY = 417;

constexpr char16_t kNoPackage[] = u"No  source file, Please copy 'UPAPP.SRC' to SD card";
constexpr char16_t kWrongPackage[] = u"invalid  source file,Please copy the correct 'UPAPP.SRC' to SD card";
constexpr char16_t kUpdating[] = u"Updating system now, Please waiting for 2 min!";

class UpdaterDeviceTest : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;

  void PutPackage(const std::string& bytes);
  // mkpackage of a host folder onto the card.
  void PackFolder(const std::string& host_folder);
  void RemovePackage();

  // Starts the updater and waits until it has nothing left to do (its update has run).
  void StartUpdater();
  std::optional<std::uint32_t> WaitUpdaterExit() { return device_.WaitExit(updater_); }
  bool UpdaterRuns();

  // The message line (400 x 20 at 30, 100) off the screen, and as the page draws `text` on it.
  std::vector<std::uint32_t> MessageLine();
  static std::vector<std::uint32_t> ExpectedMessageLine(const std::u16string& text);

  // The storage manager's journal lines from byte `from` on.
  std::vector<std::string> StorageLines(std::uint64_t from = 0) const;
  // What the device's programs wrote to their output.
  std::string ProgramOutput() const;

  devsim::scenario::Program updater_;
};

}  // namespace pkginstall_scenario
