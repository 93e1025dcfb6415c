/*
 * Checks how opening a file by device path finds, creates, truncates or refuses it on the host.
 * The fixture gives each test a temporary device root; a test puts host files there, opens them by
 * device path, and then compares the handle, the last error and what the host holds afterwards.
 * Two parameterized suites run tables of cases, one of refused paths and one of creation
 * dispositions.
 */
#include <ce/file.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "file_test_util.h"

namespace ce::testing {
namespace {

class CreateFileTest : public ::testing::Test {
 protected:
  TempDeviceRoot root;
};

TEST_F(CreateFileTest, MatchesComponentsWithoutCaseAndKeepsTheCaseOfNewNames) {
  root.Put("NandFlash/Config/Main.conf", "layout");
  HANDLE h = Open(u"\\nandflash\\CONFIG\\main.CONF", GENERIC_READ, 0, OPEN_EXISTING);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadAll(h), "layout");
  CloseHandle(h);

  h = Open(u"NANDFLASH\\config\\New File.Txt", GENERIC_WRITE, 0, CREATE_NEW);  // no leading '\'
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  // The existing folders are matched without regard to case and keep their own spelling; the new
  // name alone takes the caller's.
  EXPECT_TRUE(root.Exists("NandFlash/Config/New File.Txt"));
}

TEST_F(CreateFileTest, AProgramFileTheDeviceCreatesCanBeStartedOnTheHost) {
  // The ending is compared without case, and a name shorter than ".exe", such as "exe", is not a
  // program. Programs are created with mode 0777, other files with 0666, both less the umask.
  for (const WCHAR* name : {u"\\app.exe", u"\\APP2.EXE", u"\\notes.txt", u"\\exe"}) {
    CloseHandle(Open(name, GENERIC_WRITE, 0, CREATE_NEW));
  }
  EXPECT_EQ(access(root.Host("app.exe").c_str(), X_OK), 0);
  EXPECT_EQ(access(root.Host("APP2.EXE").c_str(), X_OK), 0);
  EXPECT_NE(access(root.Host("notes.txt").c_str(), X_OK), 0);
  EXPECT_NE(access(root.Host("exe").c_str(), X_OK), 0);
}

// Needs a host file system that tells case apart, or the second Put would overwrite the first
// file.
TEST_F(CreateFileTest, PrefersTheExactNameAmongCaseVariants) {
  root.Put("dir/a.txt", "lower");
  root.Put("dir/A.txt", "upper");
  HANDLE h = Open(u"\\dir\\A.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_EQ(ReadAll(h), "upper");
  CloseHandle(h);
}

struct RefusedPath {
  const WCHAR* path;
  DWORD error;
};

class RefusedPathTest : public CreateFileTest, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(RefusedPathTest, FailsWithoutTouchingTheHost) {
  root.Put("file.txt", "x");
  root.Put(".devsim/registry", "secret");
  SetLastError(0);
  // OPEN_ALWAYS with write access would create a missing file, so a path wrongly let through would
  // leave a trace for the checks below.
  EXPECT_EQ(Open(GetParam().path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), GetParam().error);
  // Both paths with ".." would land here, beside the root, if the dots were followed.
  EXPECT_FALSE(std::filesystem::exists(root.root().parent_path() / "escape"));
  EXPECT_EQ(root.Get(".devsim/registry"), "secret");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedPathTest,
    ::testing::Values(RefusedPath{u"\\..\\escape", ERROR_INVALID_NAME},
                      RefusedPath{u"\\dir\\..\\..\\escape", ERROR_INVALID_NAME},
                      RefusedPath{u"\\.devsim\\registry", ERROR_ACCESS_DENIED},
                      RefusedPath{u"\\.DevSim\\new", ERROR_ACCESS_DENIED},
                      RefusedPath{u"\\a/b", ERROR_INVALID_NAME}, RefusedPath{u"\\x*.txt", ERROR_INVALID_NAME},
                      RefusedPath{u"\\missing\\x.txt", ERROR_PATH_NOT_FOUND},
                      RefusedPath{u"\\file.txt\\inner", ERROR_PATH_NOT_FOUND},
                      RefusedPath{u"\\", ERROR_ACCESS_DENIED}, RefusedPath{u"", ERROR_PATH_NOT_FOUND}));

TEST_F(CreateFileTest, WithoutADeviceRootNothingOpens) {
  // The variable is read when a file is opened, so unsetting it after the fixture was built still
  // takes effect.
  unsetenv("DEVSIM_ROOT");
  EXPECT_EQ(Open(u"\\x", GENERIC_WRITE, 0, OPEN_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(CreateFileTest, AFolderIsNotAFile) {
  std::filesystem::create_directories(root.Host("Folder/Inner"));
  // The wrong case goes through the lookup, which refuses a folder itself. The exact case may be
  // opened directly for reading, and is then refused because it is not a regular file. Both ways
  // must give the same error.
  for (const WCHAR* path : {u"\\folder", u"\\Folder", u"\\Folder\\Inner"}) {
    for (DWORD access : {DWORD{GENERIC_READ}, DWORD{GENERIC_READ | GENERIC_WRITE}}) {
      for (DWORD creation : {DWORD{OPEN_EXISTING}, DWORD{OPEN_ALWAYS}}) {
        SetLastError(0);
        EXPECT_EQ(Open(path, access, 0, creation), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
      }
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(root.Host("Folder/Inner")));
}

// The direct open refuses a link anywhere on the path, the root's own part included, so here even
// the exact spelling has to fall back to the lookup.
TEST_F(CreateFileTest, ARootReachedThroughAHostLinkStillOpensItsFiles) {
  root.Put("NandFlash/config.txt", "slots");
  const std::string link = root.root().string() + "-link";
  ASSERT_EQ(symlink(root.root().c_str(), link.c_str()), 0);
  setenv("DEVSIM_ROOT", link.c_str(), 1);
  for (const WCHAR* path : {u"\\NandFlash\\config.txt", u"\\nandflash\\CONFIG.TXT"}) {
    HANDLE h = Open(path, GENERIC_READ, 0, OPEN_EXISTING);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    // Goes on instead of ending the test, so that the link, which lies beside the root and not in
    // it, is still removed below.
    if (h == INVALID_HANDLE_VALUE) continue;
    EXPECT_EQ(ReadAll(h), "slots");
    CloseHandle(h);
  }
  unlink(link.c_str());
}

struct Disposition {
  DWORD creation;
  bool exists;
  bool opens;
  DWORD error;
  const char* content;  // afterwards; null: no file
};

class DispositionTest : public CreateFileTest, public ::testing::WithParamInterface<Disposition> {};

TEST_P(DispositionTest, OpensCreatesTruncatesAndReports) {
  const Disposition& d = GetParam();
  if (d.exists) root.Put("f.bin", "old");
  // A value no case expects, so that a successful open has to set the last error too: NO_ERROR, or
  // ERROR_ALREADY_EXISTS when CREATE_ALWAYS or OPEN_ALWAYS finds the file there.
  SetLastError(12345);
  HANDLE h = Open(u"\\f.bin", GENERIC_READ | GENERIC_WRITE, 0, d.creation);
  EXPECT_EQ(h != INVALID_HANDLE_VALUE, d.opens);
  EXPECT_EQ(GetLastError(), d.error);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  EXPECT_EQ(root.Exists("f.bin"), d.content != nullptr);
  if (d.content) {
    EXPECT_EQ(root.Get("f.bin"), d.content);
  }
}

// The last two cases, 0 and 6, lie just outside the valid range of 1 (CREATE_NEW) to 5
// (TRUNCATE_EXISTING).
INSTANTIATE_TEST_SUITE_P(
    All, DispositionTest,
    ::testing::Values(Disposition{CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
                      Disposition{CREATE_NEW, false, true, NO_ERROR, ""},
                      Disposition{CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
                      Disposition{CREATE_ALWAYS, false, true, NO_ERROR, ""},
                      Disposition{OPEN_EXISTING, true, true, NO_ERROR, "old"},
                      Disposition{OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
                      Disposition{OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
                      Disposition{OPEN_ALWAYS, false, true, NO_ERROR, ""},
                      Disposition{TRUNCATE_EXISTING, true, true, NO_ERROR, ""},
                      Disposition{TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
                      Disposition{0, true, false, ERROR_INVALID_PARAMETER, "old"},
                      Disposition{6, false, false, ERROR_INVALID_PARAMETER, nullptr}));

// The refusal comes before the host file is opened, so the old content stays.
TEST_F(CreateFileTest, TruncateExistingNeedsWriteAccess) {
  root.Put("f.bin", "old");
  EXPECT_EQ(Open(u"\\f.bin", GENERIC_READ, 0, TRUNCATE_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(root.Get("f.bin"), "old");
}

}  // namespace
}  // namespace ce::testing
