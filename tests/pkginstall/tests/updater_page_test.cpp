// The updater started on the sample device: a package made by mkpackage unpacked byte for
// byte after the storage manager's three calls, the page's messages on its message line, its
// buttons below the pictures, and the packages it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/package_bytes.h"
#include "updater_device.h"

namespace pkginstall_scenario {
namespace {

namespace fs = std::filesystem;
using namespace pkgtest;

class UpdaterPageTest : public UpdaterDeviceTest {
 protected:
  // A host folder to pack, removed with the test.
  fs::path Folder(const std::string& name) {
    const fs::path folder = fs::path(device_.root()).parent_path() / (fs::path(device_.root()).filename().string() + "-" + name);
    fs::create_directories(folder);
    folders_.push_back(folder);
    return folder;
  }
  void TearDown() override {
    UpdaterDeviceTest::TearDown();
    for (const fs::path& f : folders_) fs::remove_all(f);
  }
  static void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::vector<fs::path> folders_;
};

TEST_F(UpdaterPageTest, AMkpackagePackageIsUnpackedExactlyAfterThePartitionCalls) {
  const fs::path source = Folder("source");
  std::string binary;
  for (int i = 0; i < 9000; ++i) binary += static_cast<char>(i * 7);
  Write(source / "app" / "a.txt", "0123456789");
  Write(source / "app" / "deep" / "big.bin", binary);
  Write(source / "empty.txt", "");
  Write(source / "usual.ini", "short");
  std::ofstream(device_.HostPath("\\NandFlash") + "/usual.ini", std::ios::binary) << std::string(20000, 'o');
  PackFolder(source.string());

  const std::uint64_t from = device_.JournalSize();
  StartUpdater();
  EXPECT_EQ(WaitUpdaterExit(), std::optional<std::uint32_t>(0));
  EXPECT_EQ(device_.ReadFile("\\NandFlash\\app\\a.txt"), "0123456789");
  EXPECT_TRUE(device_.ReadFile("\\NandFlash\\app\\deep\\big.bin") == binary);
  EXPECT_EQ(device_.ReadFile("\\NandFlash\\empty.txt"), "");
  EXPECT_EQ(device_.ReadFile("\\NandFlash\\usual.ini"), "short") << "the old, longer content is gone";

  const std::vector<std::string> storage = StorageLines(from);
  ASSERT_EQ(storage.size(), 7u);
  EXPECT_EQ(storage[1], "StoreMgr\\DSK1: open partition part00");
  EXPECT_EQ(storage[2], "StoreMgr\\DSK1\\part00: dismount");
  EXPECT_EQ(storage[3], "StoreMgr\\DSK1\\part00: format (type 0, auto 1)");
  EXPECT_EQ(storage[4], "StoreMgr\\DSK1\\part00: mount");
  const std::string output = ProgramOutput();
  const std::size_t start = output.find("Start to update Applications\n");
  ASSERT_NE(start, std::string::npos) << output;
  EXPECT_NE(output.find("Updata application completed\n", start), std::string::npos) << output;
}

TEST_F(UpdaterPageTest, MissingAndWrongPackagesShowTheirMessageAndTheUpdateButtonTriesAgain) {
  const std::uint64_t from = device_.JournalSize();
  StartUpdater();
  EXPECT_EQ(MessageLine(), ExpectedMessageLine(kNoPackage));
  EXPECT_NE(MessageLine(), ExpectedMessageLine(u"")) << "the comparison sees the text";

  PutPackage(Header(u"quelmora_appupdate") + File(u"x.txt", "x"));
  ASSERT_TRUE(device_.Tap(kUpdateX, kButtonY));
  ASSERT_TRUE(device_.WaitIdle(updater_.pid));
  EXPECT_EQ(MessageLine(), ExpectedMessageLine(kWrongPackage));
  EXPECT_TRUE(StorageLines(from).empty()) << "the store is left alone";

  // The failed attempt does not hold the package: a good one is taken at the next try.
  PutPackage(Header() + File(u"x.txt", "new"));
  ASSERT_TRUE(device_.Tap(kUpdateX, kButtonY));
  EXPECT_EQ(WaitUpdaterExit(), std::optional<std::uint32_t>(0));
  EXPECT_EQ(device_.ReadFile("\\NandFlash\\x.txt"), "new");
}

// The buttons lie below the 480 x 272 pictures on this screen: they are not drawn there, and
// they still react, strictly inside their rectangles, to the point the pen is released at.
TEST_F(UpdaterPageTest, TheButtonsBelowThePicturesReactToWhereThePenIsReleased) {
  StartUpdater();
  const std::uint32_t under_update = device_.Pixel(kUpdateX, kButtonY);
  ASSERT_TRUE(device_.Press(kUpdateX, kButtonY));
  EXPECT_EQ(device_.Pixel(kUpdateX, kButtonY), under_update) << "the pressed look lies outside the picture";
  ASSERT_TRUE(device_.Move(kUpdateX, 300));
  ASSERT_TRUE(device_.Release(kUpdateX, 300));

  // The return button's left edge is no hit.
  ASSERT_TRUE(device_.Tap(508, kButtonY));
  // A press that slid off its button is over, even when the pen comes back to release.
  ASSERT_TRUE(device_.Press(kReturnX, kButtonY));
  ASSERT_TRUE(device_.Move(kReturnX, 300));
  ASSERT_TRUE(device_.Move(kReturnX, kButtonY));
  ASSERT_TRUE(device_.Release(kReturnX, kButtonY));
  ASSERT_TRUE(device_.WaitIdle(updater_.pid));
  EXPECT_TRUE(UpdaterRuns());
  EXPECT_EQ(MessageLine(), ExpectedMessageLine(kNoPackage));

  // Pressed on the return button, released on the update button: the update runs.
  PutPackage(Header() + File(u"from_release.txt", "released"));
  ASSERT_TRUE(device_.Press(kReturnX, kButtonY));
  ASSERT_TRUE(device_.Release(kUpdateX, kButtonY));
  EXPECT_EQ(WaitUpdaterExit(), std::optional<std::uint32_t>(0));
  EXPECT_EQ(device_.ReadFile("\\NandFlash\\from_release.txt"), "released");
}

// Packages that would write outside \NandFlash, overflow the target's path, end inside an
// entry's header or fill the store: the update stops at that entry with no message of its own
// (the partition step's stays), the earlier entries kept, and the return button ends the page.
TEST_F(UpdaterPageTest, HostilePackagesStopTheUpdateWithoutAMessage) {
  const std::string first = File(u"first.txt", "first");
  const struct {
    const char* what;
    std::string package;
    const char* settings;
    std::string not_written;
  } cases[] = {
      {"leaving by ..", Header() + first + File(u"..\\windows\\startgate.exe", "evil"), "", ""},
      {"a name too long for the path", Header() + first + File(std::u16string(255, u'n'), "evil"), "",
       "\\NandFlash\\" + std::string(255, 'n')},
      {"cut inside a header", Header() + first + File(u"cut.txt", "x").substr(0, 9), "", "\\NandFlash\\cut.txt"},
      {"a full store", Header() + first + File(u"big.bin", std::string(9000, 'b')), "[storage]\nfree = 6000\n", ""},
  };
  const std::optional<std::string> launcher = device_.ReadFile(kLauncher);
  ASSERT_TRUE(launcher);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(device_.root() + "/.devsim/services.ini", std::ios::trunc) << c.settings;
    std::filesystem::remove(device_.HostPath("\\NandFlash\\first.txt"));
    PutPackage(c.package);
    StartUpdater();
    EXPECT_TRUE(UpdaterRuns());
    EXPECT_EQ(MessageLine(), ExpectedMessageLine(kUpdating));
    EXPECT_EQ(device_.ReadFile("\\NandFlash\\first.txt"), "first");
    EXPECT_TRUE(device_.ReadFile(kLauncher) == launcher) << "outside \\NandFlash nothing changes";
    if (!c.not_written.empty()) {
      EXPECT_FALSE(device_.ReadFile(c.not_written));
    }
    ASSERT_TRUE(device_.Tap(kReturnX, kButtonY));
    EXPECT_EQ(WaitUpdaterExit(), std::optional<std::uint32_t>(0));
  }
  // The full store took the chunks that fitted, and the bar shows how far the update came.
  EXPECT_LT(device_.ReadFile("\\NandFlash\\big.bin").value_or("").size(), 9000u);
}

}  // namespace
}  // namespace pkginstall_scenario
