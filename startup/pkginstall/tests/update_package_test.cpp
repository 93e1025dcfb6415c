// The package reader on a device root without a device: what a package unpacks to under
// \NandFlash byte for byte, the progress it reports, and the packages it refuses, always
// closed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ce_testing/temp_device_root.h"
#include "tests/package_bytes.h"
#include "update_package.h"

namespace {

using namespace pkgtest;
using ce::testing::TempDeviceRoot;

// Puts package bytes on the card of a temporary device root, opens and unpacks them, and lets the
// tests compare the resulting files, tree and percentages. Run writes the bytes and hands over to
// RunPut, which takes whatever the card holds, so a test can also remove the package first.
// Several runs inside one test share the root and add to the same percents.
class UpdatePackageTest : public ::testing::Test {
 protected:
  // The kept file makes the target folder exist, which CreateFileW needs, and shows in Tree that
  // unpacking leaves other files in place.
  void SetUp() override { root.Put("NandFlash/keep.txt", "kept"); }

  // Opens and unpacks `bytes` put on the card; the opening, and for an opened package whether
  // it unpacked whole.
  struct Outcome {
    PackageOpening opening;
    bool unpacked = false;
  };
  Outcome Run(const std::string& bytes) {
    root.Put("SDMMC/UPAPP.SRC", bytes);
    return RunPut();
  }
  Outcome RunPut() {
    UpdatePackage package;
    Outcome outcome{OpenUpdatePackage(&package)};
    if (outcome.opening == PackageOpening::kOpened) {
      outcome.unpacked = UnpackEntries(package, [&](int percent) { percents.push_back(percent); });
      // UnpackEntries resets the handle on success and on failure alike, so this holds for bad
      // packages too.
      EXPECT_EQ(package.file, INVALID_HANDLE_VALUE);
    }
    EXPECT_TRUE(PackageIsClosed());
    return outcome;
  }
  // Nobody holds the package: an open that shares nothing succeeds.
  bool PackageIsClosed() {
    // A share mode of 0 makes this open fail while another handle to the file is still open.
    HANDLE h = CreateFileW(u"\\SDMMC\\UPAPP.SRC", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // A card without a package counts as closed, which the kMissing run relies on.
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    CloseHandle(h);
    return true;
  }
  // Every file and folder of the root outside the simulator's own, as "path" or "path/".
  std::set<std::string> Tree() {
    std::set<std::string> tree;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root.root())) {
      const std::string rel = std::filesystem::relative(e.path(), root.root()).string();
      if (rel.rfind(".devsim", 0) == 0) continue;
      tree.insert(rel + (e.is_directory() ? "/" : ""));
    }
    return tree;
  }

  TempDeviceRoot root;
  std::vector<int> percents;
};

TEST_F(UpdatePackageTest, FoldersAndFilesAreUnpackedExactly) {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  // Folders come before the files in them: CreateFileW does not create missing parents, and
  // CreateDirectoryW makes one level at a time.
  const std::string package = Header() + Folder(u"app") + File(u"app\\a.txt", "0123456789") + Folder(u"app\\deep") +
                              File(u"app\\deep\\bin.dat", binary) + File(u"empty.txt", "") +
                              EntryWithField(u"lower.txt", false, u"0000000a", "abcdefghij");
  const Outcome outcome = Run(package);
  ASSERT_EQ(outcome.opening, PackageOpening::kOpened);
  EXPECT_TRUE(outcome.unpacked);
  EXPECT_EQ(root.Get("NandFlash/app/a.txt"), "0123456789");
  EXPECT_EQ(root.Get("NandFlash/app/deep/bin.dat"), binary);
  EXPECT_EQ(root.Get("NandFlash/lower.txt"), "abcdefghij") << "hex digits of either case";
  EXPECT_EQ(Tree(), (std::set<std::string>{"NandFlash/", "NandFlash/keep.txt", "NandFlash/app/", "NandFlash/app/a.txt",
                                           "NandFlash/app/deep/", "NandFlash/app/deep/bin.dat", "NandFlash/empty.txt",
                                           "NandFlash/lower.txt", "SDMMC/", "SDMMC/UPAPP.SRC"}));
  // One report per chunk of data (the empty file has none), rising to 100.
  ASSERT_EQ(percents.size(), 3u);
  EXPECT_LE(percents[0], percents[1]);
  // lower.txt ends the package, so its single chunk leaves remaining at 0.
  EXPECT_EQ(percents.back(), 100);
}

TEST_F(UpdatePackageTest, DataAreCopiedInChunksOfAtMost4096Bytes) {
  // 4097 is 0x1001, the length field below: one chunk of 4096 bytes and one of 1, hence two
  // reports.
  const std::string data(4097, 'z');
  ASSERT_TRUE(Run(Header() + EntryWithField(u"big.bin", false, u"00001001", data)).unpacked);
  EXPECT_EQ(root.Get("NandFlash/big.bin"), data);
  EXPECT_EQ(percents.size(), 2u);
}

TEST_F(UpdatePackageTest, AnExistingFileIsReplacedWholeAndAnExistingFolderIsFine) {
  // The old file is the longer one: without SetEndOfFile after OPEN_ALWAYS, 4997 old bytes would
  // follow "new".
  root.Put("NandFlash/app/a.txt", std::string(5000, 'o'));
  ASSERT_TRUE(Run(Header() + Folder(u"app") + File(u"app\\a.txt", "new")).unpacked);
  EXPECT_EQ(root.Get("NandFlash/app/a.txt"), "new");
}

TEST_F(UpdatePackageTest, PackagesThatAreNotOpenedLeaveTheStoreAlone) {
  const struct {
    const char* what;
    std::string bytes;
    PackageOpening opening;
  } cases[] = {
      {"magic in another case", Header(u"quelmora_appupdate") + File(u"x", "1"), PackageOpening::kWrongHeader},
      {"another first character", Header(u"XUELMORA_APPUPDATE") + File(u"x", "1"), PackageOpening::kWrongHeader},
      {"shorter than the magic", Header().substr(0, 20), PackageOpening::kWrongHeader},
      {"empty", "", PackageOpening::kWrongHeader},
  };
  // For the two short packages ReadAll gets 20 and 0 of the 36 bytes, which gives kWrongHeader
  // before any comparison.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.bytes).opening, c.opening) << c.what;
  }
  std::filesystem::remove(root.Host("SDMMC/UPAPP.SRC"));
  EXPECT_EQ(RunPut().opening, PackageOpening::kMissing);
  EXPECT_EQ(Tree(), (std::set<std::string>{"NandFlash/", "NandFlash/keep.txt", "SDMMC/"}));
}

// Each package fails at its last entry: what came before stays, nothing of that entry is
// written, and nothing lands outside \NandFlash.
TEST_F(UpdatePackageTest, BadEntriesStopTheUpdateWithWhatCameBeforeKept) {
  const std::string before = Header() + File(u"first.txt", "first");
  const std::u16string long_name(250, u'n');
  // The header alone fails because UnpackEntries reads an entry before it looks at remaining. The
  // entry header of cut.txt takes 2 + 14 + 16 = 32 bytes, so a cut at 36 leaves 4 of the 10 data
  // bytes, one at 20 leaves 4 bytes of the length field, and one at 7 leaves 5 bytes of the name.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the header alone", Header()},
      {"cut inside the data", before + File(u"cut.txt", "0123456789").substr(0, 36)},
      {"cut after N", before + std::string(1, '\x05')},
      {"cut inside the name", before + File(u"cut.txt", "x").substr(0, 7)},
      {"cut inside the length field", before + File(u"cut.txt", "x").substr(0, 20)},
      {"a length beyond the package", before + EntryWithField(u"cut.txt", false, u"000000FF", "abc")},
      {"a file in a folder that is not there", before + File(u"none\\cut.txt", "x")},
      {"a file where a folder is", before + Folder(u"cut.txt") + File(u"cut.txt", "x")},
      {"leaving by ..", before + File(u"..\\windows\\startgate.exe", "evil")},
      {"leaving by .. further in", before + Folder(u"app") + File(u"app\\..\\..\\x.exe", "evil")},
      {"a folder leaving by ..", before + Folder(u"..\\windows\\new")},
      {"from the root", before + File(u"\\windows\\startgate.exe", "evil")},
      {"a drive", before + File(u"C:\\x.exe", "evil")},
      {"a device", before + File(u"COM1:", "evil")},
      {"a colon inside", before + File(u"app:x", "evil")},
      {"250 characters", before + File(long_name, "evil")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one root, so both folders are cleared: anything an earlier case left there
    // would show up in the next one's tree.
    std::filesystem::remove_all(root.Host("NandFlash"));
    std::filesystem::remove_all(root.Host("windows"));
    root.Put("NandFlash/keep.txt", "kept");
    const Outcome outcome = Run(c.bytes);
    ASSERT_EQ(outcome.opening, PackageOpening::kOpened);
    EXPECT_FALSE(outcome.unpacked);
    std::set<std::string> tree = Tree();
    tree.erase("NandFlash/cut.txt/");  // the folder entry of its case
    std::set<std::string> expected = {"NandFlash/", "NandFlash/keep.txt", "SDMMC/", "SDMMC/UPAPP.SRC"};
    if (c.bytes != Header()) expected.insert("NandFlash/first.txt");
    if (c.bytes.find(Folder(u"app")) != std::string::npos) expected.insert("NandFlash/app/");
    // In these two cases the name passes and the target is created before ReadFile runs dry, so a
    // partial file stays, with 4 and 3 bytes.
    if (std::string(c.what) == "cut inside the data" || std::string(c.what) == "a length beyond the package") {
      expected.insert("NandFlash/cut.txt");  // created, then its data ran out
    }
    EXPECT_EQ(tree, expected);
    if (c.bytes != Header()) {
      EXPECT_EQ(root.Get("NandFlash/first.txt"), "first");
    }
  }
}

TEST_F(UpdatePackageTest, TheLongestNameThatFitsThePathIsTaken) {
  // MAX_PATH is 260; less the terminator and the 10 characters of the target folder, 249 remain.
  // One more is refused in the bad entries above.
  const std::u16string name(249, u'n');
  ASSERT_TRUE(Run(Header() + File(name, "fits")).unpacked);
  EXPECT_EQ(root.Get("NandFlash/" + std::string(249, 'n')), "fits");
  // Only a component of exactly two dots is refused, so "b..c", "..d" and a single dot pass.
  EXPECT_TRUE(IsSafeEntryName(u"a\\b..c\\..d", 10));
  EXPECT_TRUE(IsSafeEntryName(u"a\\.\\b", 5));
}

TEST_F(UpdatePackageTest, AWriteThatDoesNotFitTheStoreFailsTheUpdate) {
  root.Put(".devsim/services.ini", "[storage]\nfree = 6000\n");
  // small.txt and the first chunk take 4 + 4096 bytes of the 6000; the last 3904 would bring the
  // total to 8004, so that write must fail the update.
  const Outcome outcome = Run(Header() + File(u"small.txt", "fits") + File(u"big.bin", std::string(8000, 'b')));
  ASSERT_EQ(outcome.opening, PackageOpening::kOpened);
  EXPECT_FALSE(outcome.unpacked);
  EXPECT_EQ(root.Get("NandFlash/small.txt"), "fits");
  EXPECT_EQ(root.Get("NandFlash/big.bin").size(), 4096u) << "the chunk that fitted";
}

TEST_F(UpdatePackageTest, TheProgressIsWorkedOutInSixtyFourBits) {
  const struct {
    ULONGLONG size;
    LONGLONG remaining;
    int percent;
  } cases[] = {
      {100, 100, 0},
      {100, 1, 99},
      {100, 0, 100},
      {50'000'000, 25'000'000, 50},      // (size - remaining) * 100 is beyond 32 bits
      {6'000'000'000, 1'500'000'000, 75},  // a package beyond 4 GiB
      {100, -5, 100},                    // read past the size it was found with
  };
  for (const auto& c : cases) {
    // No file is needed, as PackagePercent reads only size and remaining; a remaining of 0 or less
    // gives 100 before the division.
    UpdatePackage package;
    package.size = c.size;
    package.remaining = c.remaining;
    EXPECT_EQ(PackagePercent(package), c.percent) << c.size << " " << c.remaining;
  }
}

TEST_F(UpdatePackageTest, APackageBeyond4GiBIsTakenAtItsWholeSize) {
  root.Put("SDMMC/UPAPP.SRC", Header());
  // The size splits into a high word of 1 and a low word of 1073741831, so the low word alone
  // would pass for about 1 GiB. Growing the file keeps the header at its start, so it still opens.
  std::filesystem::resize_file(root.Host("SDMMC/UPAPP.SRC"), (5ull << 30) + 7);  // sparse
  UpdatePackage package;
  ASSERT_EQ(OpenUpdatePackage(&package), PackageOpening::kOpened);
  EXPECT_EQ(package.size, (5ull << 30) + 7);
  EXPECT_EQ(package.remaining, static_cast<LONGLONG>((5ull << 30) + 7 - 36));
  // UnpackEntries, which otherwise closes the package, is not called here.
  CloseHandle(package.file);
}

}  // namespace
