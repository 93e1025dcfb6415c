/*
 * Checks that attributes set through the Win32 calls come back from GetFileAttributesW and from a
 * search, and follow their entry through deletion, moving and copying. The tests build host files
 * under a temporary device root, act on them by device path, and often compare the text of
 * .devsim/attributes as well. That store holds lines for entries whose attributes differ from the
 * default, which is archive for a file and the bare folder bit for a folder. It is written sorted
 * by path, with eight hex digits before each lower-case path.
 */
#include <ce/file.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/utf.h"
#include "file_test_util.h"

namespace ce::testing {
namespace {

constexpr DWORD kReadOnly = FILE_ATTRIBUTE_READONLY, kHidden = FILE_ATTRIBUTE_HIDDEN,
                kSystem = FILE_ATTRIBUTE_SYSTEM, kFolder = FILE_ATTRIBUTE_DIRECTORY,
                kArchive = FILE_ATTRIBUTE_ARCHIVE, kNormal = FILE_ATTRIBUTE_NORMAL;

class AttributesTest : public ::testing::Test {
 protected:
  // What a search reports for the one entry a path names; INVALID_FILE_ATTRIBUTES when none.
  static DWORD Found(const WCHAR* path) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(path, &data);
    if (find == INVALID_HANDLE_VALUE) return INVALID_FILE_ATTRIBUTES;
    FindClose(find);
    return data.dwFileAttributes;
  }
  std::string Store() const { return root.Get(".devsim/attributes"); }

  TempDeviceRoot root;
};

// The cases run in order on the same two entries, so they also show that a new value replaces the
// one before it.
TEST_F(AttributesTest, SetAttributesAreWhatGetAndFindReport) {
  root.Put("Navi/navigator.exe", "x");
  std::filesystem::create_directory(root.Host("Navi/Maps"));
  struct Case {
    const WCHAR* path;
    DWORD given;
    DWORD reported;
  } cases[] = {
      {u"\\navi\\navigator.exe", kNormal, kNormal},
      {u"\\navi\\navigator.exe", 0, kNormal},
      {u"\\navi\\navigator.exe", kReadOnly, kReadOnly},
      {u"\\navi\\navigator.exe", kHidden | kSystem, kHidden | kSystem},
      {u"\\navi\\navigator.exe", kArchive | kReadOnly, kArchive | kReadOnly},
      {u"\\navi\\navigator.exe", kNormal | kHidden, kHidden},  // NORMAL means something alone only
      {u"\\navi\\navigator.exe", kFolder | kHidden, kHidden},  // a file does not become a folder
      {u"\\navi\\navigator.exe", kArchive, kArchive},
      {u"\\Navi\\Maps", kHidden, kFolder | kHidden},
      {u"\\Navi\\Maps", kArchive, kFolder | kArchive},
      {u"\\Navi\\Maps", kNormal, kFolder},
      {u"\\Navi\\Maps", 0, kFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.path) + " given " + std::to_string(c.given));
    ASSERT_TRUE(SetFileAttributesW(c.path, c.given));
    EXPECT_EQ(GetFileAttributesW(c.path), c.reported);
    EXPECT_EQ(Found(c.path), c.reported);
  }
  // Each ended at its default, which the store does not keep.
  EXPECT_EQ(Store(), "");
}

TEST_F(AttributesTest, PathsMatchWhateverTheirCase) {
  root.Put("NandFlash/App/Game.exe", "x");
  ASSERT_TRUE(SetFileAttributesW(u"\\NANDFLASH\\app\\GAME.EXE", kHidden));
  EXPECT_EQ(GetFileAttributesW(u"\\nandflash\\APP\\game.exe"), kHidden);
  // Hidden is bit 2. The path is kept in lower case whatever the caller or the host wrote, so that
  // different spellings meet on one line.
  EXPECT_EQ(Store(), "00000002 nandflash\\app\\game.exe\n");
  // A search over the folder gives each entry its own attributes.
  root.Put("NandFlash/App/Other.exe", "x");
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(u"\\nandflash\\app\\*", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  std::vector<std::pair<std::u16string, DWORD>> entries;
  do {
    entries.emplace_back(data.cFileName, data.dwFileAttributes);
  } while (FindNextFileW(find, &data));
  FindClose(find);
  // Names come back in the host's case. Other.exe has no line in the store and so shows the file
  // default.
  EXPECT_EQ(entries, (std::vector<std::pair<std::u16string, DWORD>>{{u"Game.exe", kHidden}, {u"Other.exe", kArchive}}));
}

// Each refusal has to come before the store is written: the last check expects that no store file
// exists at all.
TEST_F(AttributesTest, WhatCannotBeMarkedIsRefused) {
  root.Put("a.txt", "x");
  struct Case {
    const WCHAR* path;
    DWORD error;
  } cases[] = {
      {u"\\missing.txt", ERROR_FILE_NOT_FOUND},
      {u"\\none\\a.txt", ERROR_PATH_NOT_FOUND},
      {u"\\", ERROR_ACCESS_DENIED},
      {u"\\.devsim\\attributes", ERROR_ACCESS_DENIED},
      {u"\\a*.txt", ERROR_INVALID_NAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.path));
    EXPECT_FALSE(SetFileAttributesW(c.path, kNormal));
    EXPECT_EQ(GetLastError(), c.error);
  }
  EXPECT_FALSE(root.Exists(".devsim/attributes"));
}

TEST_F(AttributesTest, DeleteAndRemoveDropTheirLines) {
  root.Put("Sd/a.txt", "x");
  root.Put("Sd/keep.txt", "x");
  // Normal differs from a file's archive default, so it does get a line, which the delete must
  // then remove.
  ASSERT_TRUE(SetFileAttributesW(u"\\sd\\a.txt", kNormal));
  ASSERT_TRUE(SetFileAttributesW(u"\\sd\\keep.txt", kReadOnly));
  ASSERT_TRUE(SetFileAttributesW(u"\\sd", kHidden));
  ASSERT_TRUE(DeleteFileW(u"\\sd\\a.txt"));
  // A new file under the old name must not inherit the old line: it reports archive, where a
  // leftover would give normal.
  root.Put("Sd/a.txt", "new");
  EXPECT_EQ(GetFileAttributesW(u"\\sd\\a.txt"), kArchive);
  ASSERT_TRUE(DeleteFileW(u"\\sd\\a.txt"));
  // The read-only mark does not stop this delete.
  ASSERT_TRUE(DeleteFileW(u"\\sd\\keep.txt"));
  ASSERT_TRUE(RemoveDirectoryW(u"\\sd"));
  EXPECT_EQ(Store(), "");
  // The removed folder was hidden, so a bare folder bit on the new one shows that the mark did not
  // outlive it.
  ASSERT_TRUE(CreateDirectoryW(u"\\SD", nullptr));
  EXPECT_EQ(GetFileAttributesW(u"\\sd"), kFolder);
}

TEST_F(AttributesTest, MovedEntriesTakeTheirAttributesAlong) {
  root.Put("a.txt", "a");
  root.Put("Dir/inner.txt", "i");
  root.Put("Dir/Sub/deep.txt", "d");
  root.Put("Dirt.txt", "t");  // shares a prefix with the folder's name, and is not in it
  ASSERT_TRUE(SetFileAttributesW(u"\\a.txt", kNormal));
  ASSERT_TRUE(SetFileAttributesW(u"\\dir\\inner.txt", kHidden));
  ASSERT_TRUE(SetFileAttributesW(u"\\dir\\sub\\deep.txt", kSystem));
  ASSERT_TRUE(SetFileAttributesW(u"\\dir", kReadOnly));
  ASSERT_TRUE(SetFileAttributesW(u"\\dirt.txt", kNormal));

  ASSERT_TRUE(MoveFileW(u"\\a.txt", u"\\A.TXT"));  // a change of case keeps its line
  EXPECT_EQ(GetFileAttributesW(u"\\a.txt"), kNormal);
  ASSERT_TRUE(MoveFileW(u"\\a.txt", u"\\dir\\b.txt"));
  EXPECT_EQ(GetFileAttributesW(u"\\dir\\b.txt"), kNormal);
  // The old line has gone with the moved file, so a file put under the free name starts from the
  // default.
  root.Put("a.txt", "again");
  EXPECT_EQ(GetFileAttributesW(u"\\a.txt"), kArchive);

  // Moving a folder has to rename its own line and the lines below it, down to deep.txt two levels
  // in, but not that of dirt.txt.
  ASSERT_TRUE(MoveFileW(u"\\Dir", u"\\Moved"));
  EXPECT_EQ(GetFileAttributesW(u"\\moved"), kFolder | kReadOnly);
  EXPECT_EQ(GetFileAttributesW(u"\\moved\\inner.txt"), kHidden);
  EXPECT_EQ(GetFileAttributesW(u"\\moved\\b.txt"), kNormal);
  EXPECT_EQ(GetFileAttributesW(u"\\moved\\sub\\deep.txt"), kSystem);
  EXPECT_EQ(GetFileAttributesW(u"\\dirt.txt"), kNormal);
  // The folder bit is not stored: moved has 1 for read-only alone. Normal is stored as 0, and the
  // new a.txt, at its default, has no line.
  EXPECT_EQ(Store(),
            "00000000 dirt.txt\n"
            "00000001 moved\n"
            "00000000 moved\\b.txt\n"
            "00000002 moved\\inner.txt\n"
            "00000004 moved\\sub\\deep.txt\n");
}

TEST_F(AttributesTest, ACopyIsANewArchivedFile) {
  root.Put("source.txt", "s");
  root.Put("target.txt", "t");
  ASSERT_TRUE(SetFileAttributesW(u"\\source.txt", kHidden | kReadOnly));
  ASSERT_TRUE(SetFileAttributesW(u"\\target.txt", kSystem));
  ASSERT_TRUE(CopyFileW(u"\\source.txt", u"\\copy.txt", TRUE));
  // FALSE lets the copy replace the target, whose system attribute is lost with its old content.
  ASSERT_TRUE(CopyFileW(u"\\source.txt", u"\\target.txt", FALSE));
  EXPECT_EQ(GetFileAttributesW(u"\\copy.txt"), kArchive);
  EXPECT_EQ(GetFileAttributesW(u"\\target.txt"), kArchive);
  EXPECT_EQ(GetFileAttributesW(u"\\source.txt"), kHidden | kReadOnly);
}

TEST_F(AttributesTest, StoreTakesLinesWrittenByHandAndSkipsWhatDoesNotRead) {
  root.Put("Windows/Tool.exe", "x");
  root.Put("Windows/Other.exe", "x");
  root.Put("Windows/Third.exe", "x");
  root.Put(".devsim/attributes",
           "80 \\WINDOWS\\tool.exe\r\n"  // short hex, a leading "\", another case, CR LF
           "00000004 windows/other.exe\n"
           "zz windows\\third.exe\n"  // not hex
           "000000002 windows\\third.exe\n"  // more than eight digits
           "00000002\n"
           "garbage\n");
  // Hex 80 is FILE_ATTRIBUTE_NORMAL; the rewrite below turns it into 00000000.
  EXPECT_EQ(GetFileAttributesW(u"\\windows\\tool.exe"), kNormal);
  EXPECT_EQ(GetFileAttributesW(u"\\windows\\other.exe"), kSystem);
  EXPECT_EQ(GetFileAttributesW(u"\\windows\\third.exe"), kArchive);
  // The next change writes the store in its own form.
  ASSERT_TRUE(SetFileAttributesW(u"\\windows\\third.exe", kHidden));
  // Paths are now in lower case with backslashes and sorted, and the lines that could not be read
  // are gone.
  EXPECT_EQ(Store(),
            "00000004 windows\\other.exe\n"
            "00000002 windows\\third.exe\n"
            "00000000 windows\\tool.exe\n");
}

// Six processes with 15 files each make 90 changes to one store. They share no file, so a missing
// mark points to one process writing the store over another's change.
TEST_F(AttributesTest, ProgramsMarkingFilesAtOnceLoseNoChange) {
  constexpr int kPrograms = 6, kFiles = 15;
  for (int p = 0; p < kPrograms; ++p) {
    for (int f = 0; f < kFiles; ++f) root.Put("f" + std::to_string(p) + "_" + std::to_string(f), "");
  }
  std::vector<pid_t> children;
  for (int p = 0; p < kPrograms; ++p) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int f = 0; f < kFiles; ++f) {
        std::u16string path = u"\\f" + FromUtf8(std::to_string(p) + "_" + std::to_string(f));
        // The call stands left of && so that it still runs after an earlier failure.
        ok = SetFileAttributesW(path.c_str(), kHidden) && ok;
      }
      // The child must not return into the test runner, and _exit also skips the exit handlers it
      // inherited. Its status carries the result to the parent.
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int p = 0; p < kPrograms; ++p) {
    for (int f = 0; f < kFiles; ++f) {
      std::u16string path = u"\\f" + FromUtf8(std::to_string(p) + "_" + std::to_string(f));
      EXPECT_EQ(GetFileAttributesW(path.c_str()), kHidden) << ToUtf8(path);
    }
  }
}

}  // namespace
}  // namespace ce::testing
