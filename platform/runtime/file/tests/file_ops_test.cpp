/*
 * Checks the calls that work on paths: delete, copy, move, making and removing folders, and
 * reading attributes. Tests lay out files on the host through root, make the call with a device
 * path, often in another case, and then look at both the last error and what is left on the host.
 * One test runs the copy in a forked child, so that it can be stopped part of the way through.
 */
#include <ce/file.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "file_test_util.h"

namespace ce::testing {
namespace {

class FileOpsTest : public ::testing::Test {
 protected:
  TempDeviceRoot root;
};

TEST_F(FileOpsTest, DeleteRefusesMissingFilesFoldersAndOpenFiles) {
  EXPECT_FALSE(DeleteFileW(u"\\missing"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  std::filesystem::create_directory(root.Host("dir"));
  EXPECT_FALSE(DeleteFileW(u"\\dir"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  root.Put("Config.txt", "x");
  // Sharing both reading and writing does not permit deletion: the file must be closed first.
  HANDLE h = Open(u"\\config.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  EXPECT_FALSE(DeleteFileW(u"\\CONFIG.TXT"));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(h);
  EXPECT_TRUE(DeleteFileW(u"\\CONFIG.TXT"));
  EXPECT_FALSE(root.Exists("Config.txt"));
}

TEST_F(FileOpsTest, CopyReplacesOrKeepsTheTarget) {
  std::string big(200000, '\0');
  // The pattern repeats only every 256 bytes, so a block lost or misplaced by any other distance
  // shows in the comparison.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  root.Put("NandFlash/config/config.txt", big);
  root.Put("NandFlash/config.txt", "live");
  // TRUE as the last argument means that an existing target makes the copy fail.
  EXPECT_FALSE(CopyFileW(u"\\NandFlash\\config\\config.txt", u"\\NandFlash\\config.txt", TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(root.Get("NandFlash/config.txt"), "live");
  EXPECT_TRUE(CopyFileW(u"\\NandFlash\\config\\config.txt", u"\\NandFlash\\config.txt", FALSE));
  EXPECT_EQ(root.Get("NandFlash/config.txt"), big);
  EXPECT_TRUE(CopyFileW(u"\\NandFlash\\config\\config.txt", u"\\NandFlash\\Copy.txt", TRUE));
  EXPECT_EQ(root.Get("NandFlash/Copy.txt"), big);
}

TEST_F(FileOpsTest, CopyRefusesAMissingSourceAndItself) {
  EXPECT_FALSE(CopyFileW(u"\\missing", u"\\target", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(root.Exists("target"));
  root.Put("self", "keep me");
  // Names ignore case, so both paths are one file; emptying the target first would destroy the
  // source.
  EXPECT_FALSE(CopyFileW(u"\\self", u"\\SELF", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(root.Get("self"), "keep me");
}

// A copy that stops half-way, because its program is killed (the file size limit's signal,
// at a write past the limit) or because a write fails, leaves the target it was to replace
// as it was, and a failed one leaves nothing else behind.
TEST_F(FileOpsTest, ACopyCutShortLeavesTheOldTargetWhole) {
  const std::string factory(200000, 'F');
  root.Put("NandFlash/config/config.txt", factory);
  for (bool killed : {false, true}) {
    root.Put("NandFlash/config.txt", "live settings");
    // The size limit and the signal setting change only the child, so the test process can go on
    // writing files freely.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // 65536 bytes is less than the 200000 of the source, so the copy meets the limit after part
      // of the data.
      const rlimit limit{64 * 1024, 64 * 1024};
      const rlimit no_core{0, 0};
      // The signal's default action dumps core, which this suppresses.
      setrlimit(RLIMIT_CORE, &no_core);
      // With the signal ignored, the write past the limit returns an error that CopyFileW can
      // handle; otherwise the signal ends the child inside the write.
      if (!killed) signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &limit);
      BOOL copied = CopyFileW(u"\\NandFlash\\config\\config.txt", u"\\NandFlash\\config.txt", FALSE);
      // _exit skips the exit handlers and buffers inherited from the parent, and keeps the child
      // from running on into the rest of the test. Code 3 stands for a refused copy.
      _exit(copied ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killed) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "status " << status;
      // The listing does not descend, and the config folder is not a regular file, so only
      // config.txt should count. A killed child has no chance to clean up, so this is checked for
      // the failed copy alone.
      int entries = 0;
      for (const auto& entry : std::filesystem::directory_iterator(root.Host("NandFlash"))) {
        entries += entry.is_regular_file();
      }
      EXPECT_EQ(entries, 1) << "a failed copy left a file behind";
    }
    const std::string target = root.Get("NandFlash/config.txt");
    EXPECT_TRUE(target == "live settings") << (killed ? "killed" : "failed") << ": " << target.size() << " bytes";
  }
  // The killed copy ran last, so this also shows that whatever it left does not hinder a later
  // copy.
  EXPECT_TRUE(CopyFileW(u"\\NandFlash\\config\\config.txt", u"\\NandFlash\\config.txt", FALSE));
  EXPECT_TRUE(root.Get("NandFlash/config.txt") == factory);
}

TEST_F(FileOpsTest, MoveRenamesFilesAndFolders) {
  root.Put("a.txt", "a");
  root.Put("b.txt", "b");
  EXPECT_FALSE(MoveFileW(u"\\a.txt", u"\\B.TXT"));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Ignoring case, source and target are the same entry, which must not count as a target that
  // already exists.
  EXPECT_TRUE(MoveFileW(u"\\a.txt", u"\\A.TXT"));  // a change of case only
  EXPECT_EQ(root.Get("A.TXT"), "a");
  EXPECT_FALSE(root.Exists("a.txt"));
  EXPECT_FALSE(MoveFileW(u"\\A.TXT", u"\\nowhere\\a.txt"));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(MoveFileW(u"\\missing", u"\\c.txt"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  root.Put("Dir/inner", "i");
  EXPECT_TRUE(MoveFileW(u"\\dir", u"\\Moved"));
  EXPECT_EQ(root.Get("Moved/inner"), "i");
  HANDLE h = Open(u"\\b.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_FALSE(MoveFileW(u"\\b.txt", u"\\c.txt"));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(h);
  // The folder .devsim is closed to device paths, here as a move's target and below for
  // CreateDirectoryW.
  EXPECT_FALSE(MoveFileW(u"\\b.txt", u"\\.devsim"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(FileOpsTest, FoldersAndAttributes) {
  EXPECT_TRUE(CreateDirectoryW(u"\\SDMMC", nullptr));
  EXPECT_FALSE(CreateDirectoryW(u"\\sdmmc", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Only the last component is made; a missing parent is an error.
  EXPECT_FALSE(CreateDirectoryW(u"\\a\\b", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(CreateDirectoryW(u"\\.devsim", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  root.Put("SDMMC/UPAPP.SRC", "pkg");

  EXPECT_EQ(GetFileAttributesW(u"\\sdmmc"), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesW(u"\\"), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesW(u"\\sdmmc\\upapp.src"), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributesW(u"\\sdmmc\\none"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // A missing parent folder gives ERROR_PATH_NOT_FOUND, while a missing last component, as above,
  // gives ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(GetFileAttributesW(u"\\none\\none"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

  EXPECT_FALSE(RemoveDirectoryW(u"\\SDMMC"));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  EXPECT_FALSE(RemoveDirectoryW(u"\\SDMMC\\UPAPP.SRC"));
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
  EXPECT_FALSE(RemoveDirectoryW(u"\\"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // The folder has to be emptied before RemoveDirectoryW takes it.
  EXPECT_TRUE(DeleteFileW(u"\\SDMMC\\UPAPP.SRC"));
  EXPECT_TRUE(RemoveDirectoryW(u"\\sdmmc"));
  EXPECT_FALSE(RemoveDirectoryW(u"\\sdmmc"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace ce::testing
