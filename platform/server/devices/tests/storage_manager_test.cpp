// The storage manager as the updater calls it: the store "DSK1:", its partition "part00" and
// the dismount, format and mount of that partition.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "program_side.h"

namespace devsim::server::devices::testing {
namespace {

using Lines = std::vector<std::string>;

// The updater's partition step: store, partition, then dismount, format (type 0, automatic)
// and mount, each outcome reported.
std::string WipeStep() {
  // A store that does not open ends the step with that single outcome, for example "no open 31",
  // since there is nothing to ask for a partition.
  HANDLE store = CreateFileW(u"\\StoreMgr\\DSK1:", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (store == INVALID_HANDLE_VALUE) return Opened(store);
  HANDLE partition = OpenPartition(store, u"part00");
  std::string r = Opened(partition);
  // The three calls run whatever the one before returned, so the report shows how a failure
  // carries on: a failed dismount leaves the partition mounted, and the format after it is refused
  // with 32.
  if (partition != INVALID_HANDLE_VALUE) {
    r += " " + Outcome(DismountPartition(partition));
    r += " " + Outcome(FormatPartitionEx(partition, 0, TRUE));
    r += " " + Outcome(MountPartition(partition));
    // The partition is closed before its store, and the journal expectations below depend on that
    // order.
    CloseHandle(partition);
  }
  CloseHandle(store);
  return r;
}

class StorageManagerTest : public DeviceFixture {};

TEST_F(StorageManagerTest, UpdaterSequenceDismountsFormatsAndMountsThePartition) {
  StartServer();
  EXPECT_EQ(RunProgram(WipeStep), "open TRUE TRUE TRUE");
  // Store and partition write under separate journal names; asking for both at once checks how
  // their lines interleave.
  const Lines expected = {
      "StoreMgr\\DSK1: open by " + Program(),
      "StoreMgr\\DSK1: open partition part00",
      "StoreMgr\\DSK1\\part00: dismount",
      "StoreMgr\\DSK1\\part00: format (type 0, auto 1)",
      "StoreMgr\\DSK1\\part00: mount",
      "StoreMgr\\DSK1\\part00: close",
      "StoreMgr\\DSK1: close",
  };
  EXPECT_EQ(JournalLines({"StoreMgr\\DSK1", "StoreMgr\\DSK1\\part00"}), expected);
  StopServer();
  EXPECT_TRUE(devices_->storage().mounted());
  EXPECT_EQ(devices_->storage().formats(), 1);
}

// In the report 2 is ERROR_FILE_NOT_FOUND, 32 ERROR_SHARING_VIOLATION for formatting a mounted
// partition, and 6 ERROR_INVALID_HANDLE for a handle of the wrong kind.
TEST_F(StorageManagerTest, WrongNamesHandlesAndOrderAreRefused) {
  StartServer();
  std::string report = RunProgram([] {
    HANDLE store = OpenDevice(u"\\StoreMgr\\DSK2:", 0);
    std::string r = Opened(store);
    store = OpenDevice(u"storemgr\\dsk1:", 0);  // no leading backslash, any case
    r += " " + Opened(store);
    r += " " + Opened(OpenPartition(store, u"part01"));
    HANDLE partition = OpenPartition(store, u"PART00");
    r += " " + Opened(partition);
    r += " " + Outcome(FormatPartitionEx(partition, 0, TRUE));  // still mounted
    r += " " + Outcome(DismountPartition(store));                // a store is not a partition
    r += " " + Opened(OpenPartition(partition, u"part00"));     // nor a partition a store
    CloseHandle(partition);
    CloseHandle(store);
    return r;
  });
  EXPECT_EQ(report, "no open 2 open no open 2 open FALSE 32 FALSE 6 no open 6");
  const Lines lines = JournalLines({"StoreMgr\\DSK1", "StoreMgr\\DSK1\\part00", "StoreMgr\\DSK2"});
  // The store is journaled as DSK1 although it was opened as "dsk1", while the partition's open
  // line repeats the caller's "PART00". The two calls with a handle of the wrong kind leave no
  // line.
  const Lines expected = {
      "StoreMgr\\DSK2: open by " + Program() + " failed: no such store",
      "StoreMgr\\DSK1: open by " + Program(),
      "StoreMgr\\DSK1: open partition part01 failed: no such partition",
      "StoreMgr\\DSK1: open partition PART00",
      "StoreMgr\\DSK1\\part00: format (type 0, auto 1) refused: the partition is mounted",
      "StoreMgr\\DSK1\\part00: close",
      "StoreMgr\\DSK1: close",
  };
  EXPECT_EQ(lines, expected);
  StopServer();
  EXPECT_EQ(devices_->storage().formats(), 0);
}

TEST_F(StorageManagerTest, FormatEmptiesTheFlashFolderOnlyWhenSetToErase) {
  namespace fs = std::filesystem;
  const fs::path flash = fs::path(root_) / "NANDFLASH";  // the folder in any case
  // The nested folder makes the erase go deeper than one level, and SDMMC beside it shows whether
  // the erase stays inside the flash folder. Each stream is a temporary, closed at the end of its
  // statement, so the files are complete before a program runs.
  auto fill = [&] {
    fs::create_directories(flash / "app" / "deep");
    std::ofstream(flash / "app" / "deep" / "a.txt") << "data";
    std::ofstream(flash / "homemenu.exe") << "x";
    fs::create_directories(fs::path(root_) / "SDMMC");
    std::ofstream(fs::path(root_) / "SDMMC" / "UPAPP.SRC") << "package";
  };
  fill();
  StartServer();
  EXPECT_EQ(RunProgram(WipeStep), "open TRUE TRUE TRUE");
  EXPECT_TRUE(fs::exists(flash / "app" / "deep" / "a.txt")) << "keep is the default";

  // The settings change while the server runs, and the next format already follows them, with no
  // restart.
  WriteSettings("[storage]\nformat = erase\n");
  EXPECT_EQ(RunProgram(WipeStep), "open TRUE TRUE TRUE");
  // The erase removes the contents but keeps the folder itself.
  EXPECT_TRUE(fs::is_directory(flash));
  EXPECT_TRUE(fs::is_empty(flash));
  EXPECT_TRUE(fs::exists(fs::path(root_) / "SDMMC" / "UPAPP.SRC")) << "the card is another volume";
  // The journal still holds the format line of the first run, which kept the files, so the test
  // searches for the erasing line instead of comparing the whole list.
  const Lines lines = JournalLines({"StoreMgr\\DSK1\\part00"});
  EXPECT_NE(std::find(lines.begin(), lines.end(), "StoreMgr\\DSK1\\part00: format (type 0, auto 1): NandFlash emptied"),
            lines.end());

  // A format that fails by setting erases nothing.
  fill();
  WriteSettings("[storage]\nformat = erase\nfail = format\n");
  EXPECT_EQ(RunProgram(WipeStep), "open TRUE FALSE 31 TRUE");
  EXPECT_TRUE(fs::exists(flash / "homemenu.exe"));
}

// Each row gives the fail setting, the whole report of WipeStep and one journal line. With
// "dismount" the format is refused with 32, because the partition is still mounted, yet the mount
// succeeds on it. The last row shows that the setting takes a list and ignores case.
TEST_F(StorageManagerTest, EachCallFailsBySetting) {
  const struct {
    const char* fail;
    const char* report;
    const char* line;
  } cases[] = {
      {"open", "no open 31", "StoreMgr\\DSK1: open by %s failed: failed by setting"},
      {"partition", "no open 31", "StoreMgr\\DSK1: open partition part00 failed by setting"},
      {"dismount", "open FALSE 31 FALSE 32 TRUE", "StoreMgr\\DSK1\\part00: dismount failed by setting"},
      {"format", "open TRUE FALSE 31 TRUE", "StoreMgr\\DSK1\\part00: format (type 0, auto 1) failed by setting"},
      {"Mount, dismount", "open FALSE 31 FALSE 32 FALSE 31", "StoreMgr\\DSK1\\part00: mount failed by setting"},
  };
  StartServer();
  for (const auto& c : cases) {
    WriteSettings(std::string("[storage]\nfail = ") + c.fail + "\n");
    EXPECT_EQ(RunProgram(WipeStep), c.report) << c.fail;
    std::string line = c.line;
    // Only the "open" row names the program; in the other rows find gives npos and the line stays
    // as written.
    if (auto at = line.find("%s"); at != std::string::npos) line.replace(at, 2, Program());
    // One server runs through all the rows, so the journal grows from row to row. The search works
    // because no row's line can come from an earlier row.
    const Lines lines = JournalLines({"StoreMgr\\DSK1", "StoreMgr\\DSK1\\part00"});
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << c.fail;
  }
}

}  // namespace
}  // namespace devsim::server::devices::testing
