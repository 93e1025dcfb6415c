// Host symlinks inside the device root are never followed: every file call that meets one on
// its way, or as its last component, is refused with ERROR_ACCESS_DENIED, and nothing outside
// the root is read, written, made, moved or removed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ce/file.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_test_util.h"

namespace ce::testing {
namespace {

namespace fs = std::filesystem;

// Sets up a device root holding real files and five links: to a file and a folder outside, to that
// folder again from a subfolder, to .devsim, and to a target that does not exist.
class SymlinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parent of .devsim is the root itself, so a root /tmp/x gets the neighbour
    // /tmp/x-outside, which lies beyond it but is easy to reach with "../".
    outside_ = root_.Host(".devsim").parent_path().string() + "-outside";
    fs::create_directories(outside_);
    std::ofstream(outside_ + "/secret.txt") << "outside";
    root_.Put("real.txt", "inside");
    root_.Put("SDMMC/inner.txt", "inside");
    root_.Put(".devsim/registry.dat", "state");
    Link(outside_ + "/secret.txt", "file_link.txt");
    Link(outside_, "dir_link");
    // symlink() makes no folders, so SDMMC has to exist already; inner.txt above brings it.
    Link(outside_, "SDMMC/deep_link");
    // This target lies inside the root, but the link would give the closed .devsim folder a
    // second, open name.
    Link(root_.Host(".devsim").string(), "state");
    // Nothing exists at the target, so following the link on a creating open would make a new file
    // outside.
    Link(outside_ + "/made.txt", "dangling.txt");
  }
  // The outside folder is not part of the root, so it needs its own removal.
  void TearDown() override { fs::remove_all(outside_); }
  void Link(const std::string& target, const std::string& name) {
    // A failure here returns only from Link, and SetUp goes on; the framework still sees it as
    // fatal and skips the test body.
    ASSERT_EQ(symlink(target.c_str(), root_.Host(name).c_str()), 0) << name;
  }
  TempDeviceRoot root_;
  std::string outside_;
};

TEST_F(SymlinkTest, EveryCallMeetingALinkIsRefusedAndTheOutsideStaysAsItWas) {
  WIN32_FIND_DATAW found{};
  // The wrappers turn handles, BOOLs and attribute values into one bool, so a single loop can
  // check them all.
  struct Case {
    const char* what;
    std::function<bool()> call;  // TRUE when the call succeeded
  } cases[] = {
      {"read a link", [] { return Open(u"\\file_link.txt", GENERIC_READ, 0, OPEN_EXISTING) != INVALID_HANDLE_VALUE; }},
      {"read behind a link", [] { return Open(u"\\dir_link\\secret.txt", GENERIC_READ, 0, OPEN_EXISTING) != INVALID_HANDLE_VALUE; }},
      {"read behind a deeper link",
       [] { return Open(u"\\sdmmc\\DEEP_LINK\\secret.txt", GENERIC_READ, 0, OPEN_EXISTING) != INVALID_HANDLE_VALUE; }},
      {"write a link", [] { return Open(u"\\file_link.txt", GENERIC_WRITE, 0, CREATE_ALWAYS) != INVALID_HANDLE_VALUE; }},
      {"create through a dangling link",
       [] { return Open(u"\\dangling.txt", GENERIC_WRITE, 0, OPEN_ALWAYS) != INVALID_HANDLE_VALUE; }},
      {"create behind a link", [] { return Open(u"\\dir_link\\new.txt", GENERIC_WRITE, 0, CREATE_NEW) != INVALID_HANDLE_VALUE; }},
      {"write the state folder through a link",
       [] { return Open(u"\\state\\registry.dat", GENERIC_WRITE, 0, CREATE_ALWAYS) != INVALID_HANDLE_VALUE; }},
      {"delete behind a link", [] { return DeleteFileW(u"\\dir_link\\secret.txt") != FALSE; }},
      {"delete a link", [] { return DeleteFileW(u"\\file_link.txt") != FALSE; }},
      {"move out from behind a link", [] { return MoveFileW(u"\\dir_link\\secret.txt", u"\\taken.txt") != FALSE; }},
      {"move in behind a link", [] { return MoveFileW(u"\\real.txt", u"\\dir_link\\put.txt") != FALSE; }},
      {"copy from a link", [] { return CopyFileW(u"\\file_link.txt", u"\\copy.txt", FALSE) != FALSE; }},
      {"copy behind a link", [] { return CopyFileW(u"\\real.txt", u"\\dir_link\\copy.txt", FALSE) != FALSE; }},
      {"make a folder behind a link", [] { return CreateDirectoryW(u"\\dir_link\\new", nullptr) != FALSE; }},
      {"remove a linked folder", [] { return RemoveDirectoryW(u"\\dir_link") != FALSE; }},
      {"attributes of a link", [] { return GetFileAttributesW(u"\\file_link.txt") != INVALID_FILE_ATTRIBUTES; }},
      {"attributes behind a link", [] { return SetFileAttributesW(u"\\dir_link\\secret.txt", FILE_ATTRIBUTE_HIDDEN) != FALSE; }},
      {"find behind a link",
       [&] {
         HANDLE h = FindFirstFileW(u"\\dir_link\\*", &found);
         // Closed only if the search was wrongly allowed; the comparison below needs just the
         // handle's value.
         if (h != INVALID_HANDLE_VALUE) FindClose(h);
         return h != INVALID_HANDLE_VALUE;
       }},
  };
  for (const Case& c : cases) {
    // Cleared before each case, or the ERROR_ACCESS_DENIED of the case before could pass for this
    // one's.
    SetLastError(0);
    EXPECT_FALSE(c.call()) << c.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << c.what;
  }
  // Outside, only the one file, untouched; inside, nothing was made or lost.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside_), fs::directory_iterator{}), 1);
  // Get takes a path relative to the root, so the way out goes over "../" to the neighbour folder,
  // without using a link.
  EXPECT_EQ(root_.Get("../" + fs::path(outside_).filename().string() + "/secret.txt"), "outside");
  EXPECT_EQ(root_.Get("real.txt"), "inside");
  EXPECT_EQ(root_.Get(".devsim/registry.dat"), "state");
  // These would be the results of a move or a copy that had followed its source link.
  EXPECT_FALSE(root_.Exists("taken.txt") || root_.Exists("copy.txt"));
}

TEST_F(SymlinkTest, ListingsLeaveLinksOutAndRealEntriesStillWork) {
  std::vector<std::u16string> names;
  WIN32_FIND_DATAW data{};
  HANDLE h = FindFirstFileW(u"\\*", &data);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // The names are copied out at once, because the next call fills the same data again.
  do names.emplace_back(data.cFileName);
  while (FindNextFileW(h, &data));
  FindClose(h);
  // Sorting makes the comparison independent of the listing's order; 'S' is 83 and 'r' is 114, so
  // SDMMC comes first.
  std::sort(names.begin(), names.end());
  // The four links directly in the root are missing, and so is .devsim, which is a real folder but
  // hidden from listings.
  EXPECT_EQ(names, (std::vector<std::u16string>{u"SDMMC", u"real.txt"}));
  HANDLE file = Open(u"\\sdmmc\\INNER.TXT", GENERIC_READ, 0, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadAll(file), "inside");
  CloseHandle(file);
}

}  // namespace
}  // namespace ce::testing
