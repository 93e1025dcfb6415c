// The power-on road with a package on the card: the launcher starts the updater and waits for
// it, the package is unpacked, and the shell calibrates the touch screen at its next start;
// with the store's format set to erase, a package of the whole sample \NandFlash brings a
// cleared device back to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "fixture/param_slots.h"
#include "tests/package_bytes.h"
#include "updater_device.h"

namespace pkginstall_scenario {
namespace {

namespace fs = std::filesystem;
using namespace pkgtest;

constexpr int kSlotCalibrateRequest = 18;

// Every file below a host folder with its bytes, by its path relative to the folder.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string rel = fs::relative(e.path(), folder).string();
    if (e.is_directory()) {
      files[rel + "/"] = "";
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    files[rel] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

class BootRoadTest : public UpdaterDeviceTest {
 protected:
  void TearDown() override {
    UpdaterDeviceTest::TearDown();
    if (!saved_.empty()) fs::remove_all(saved_);
  }

  std::optional<std::uint32_t> CalibrateRequest() {
    return devsim::scenario::param::ReadNumber(device_, kSlotCalibrateRequest);
  }
  // Runs the launcher to its end.
  void PowerOn() {
    std::string error;
    std::optional<devsim::scenario::Program> launcher = device_.Start(kLauncher, "", &error);
    ASSERT_TRUE(launcher) << error;
    EXPECT_EQ(device_.WaitExit(*launcher), std::optional<std::uint32_t>(0));
  }

  fs::path saved_;
};

TEST_F(BootRoadTest, TheLauncherWaitsForTheUpdaterWhichUnpacksBesideTheShell) {
  PutPackage(Header() + Folder(u"app") + File(u"app\\new.txt", "from the card") +
             File(u"usual.ini", "[replaced]\r\n"));
  const std::uint64_t from = device_.JournalSize();
  ASSERT_NO_FATAL_FAILURE(PowerOn());
  EXPECT_TRUE(device_.WaitLog(std::string(kUpdater) + " exited with 0", from));
  EXPECT_EQ(device_.ReadFile("\\NandFlash\\app\\new.txt"), "from the card");
  EXPECT_EQ(device_.ReadFile("\\NandFlash\\usual.ini"), "[replaced]\r\n");
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(1));
  EXPECT_TRUE(device_.FindWindow(u"slave")) << "the shell runs on";
  EXPECT_FALSE(device_.FindWindow(kPageClass)) << "the page has closed";
}

TEST_F(BootRoadTest, AWholeSystemPackageBringsAClearedDeviceBackToTheMainMenu) {
  // The package: the sample's whole flash store, as it was made.
  saved_ = fs::path(device_.root()).string() + "-flash";
  fs::copy(device_.HostPath("\\NandFlash"), saved_, fs::copy_options::recursive);
  const std::map<std::string, std::string> sample = Files(saved_);
  ASSERT_NO_FATAL_FAILURE(PackFolder(saved_.string()));

  // Cleared: the partition's format empties the store, so nothing of the shell is there.
  std::ofstream(device_.root() + "/.devsim/services.ini") << "[storage]\nformat = erase\n";
  for (const auto& e : fs::directory_iterator(device_.HostPath("\\NandFlash"))) fs::remove_all(e.path());

  const std::uint64_t from = device_.JournalSize();
  ASSERT_NO_FATAL_FAILURE(PowerOn());
  EXPECT_TRUE(device_.WaitLog("StoreMgr\\DSK1\\part00: format (type 0, auto 1): NandFlash emptied", from));
  EXPECT_FALSE(device_.WaitLog("started " + std::string(kShell), from, 0)) << "no shell before the update";
  std::map<std::string, std::string> restored = Files(device_.HostPath("\\NandFlash"));
  // The launcher's calibration request is the one change after the update.
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(1));
  restored.erase("config.txt");
  std::map<std::string, std::string> expected = sample;
  expected.erase("config.txt");
  EXPECT_TRUE(restored == expected) << restored.size() << " entries against " << expected.size();

  // The next power-on, the card taken out: the main menu, which calibrates first.
  RemovePackage();
  const std::uint64_t next = device_.JournalSize();
  ASSERT_NO_FATAL_FAILURE(PowerOn());
  EXPECT_TRUE(device_.WaitVisible(u"slave"));
  EXPECT_TRUE(device_.WaitLog("touch: calibrated", next));
  EXPECT_EQ(CalibrateRequest(), std::optional<std::uint32_t>(0));
}

}  // namespace
}  // namespace pkginstall_scenario
