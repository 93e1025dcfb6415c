/*
 * Checks which opens of one file can stand side by side, given the access each asks for and the
 * access it shares. A table of chosen pairs and a loop over the combinations of read and write
 * cover two handles in one process. The last tests put one of the opens in a child process,
 * because the same rules must hold between processes. Refused opens are expected to give
 * ERROR_SHARING_VIOLATION and to leave the file's content alone.
 */
#include <ce/file.h>
#include <gtest/gtest.h>

#include "ce_testing/file_held_by_child.h"
#include "file_test_util.h"

namespace ce::testing {
namespace {

constexpr DWORD R = GENERIC_READ;
constexpr DWORD W = GENERIC_WRITE;
constexpr DWORD SR = FILE_SHARE_READ;
constexpr DWORD SW = FILE_SHARE_WRITE;

// One row of the table below: the modes of two opens in order, and whether the second succeeds
// while the first is held.
struct SharePair {
  DWORD first_access, first_share, second_access, second_share;
  bool second_opens;
};

class ShareModeTest : public ::testing::TestWithParam<SharePair> {
 protected:
  TempDeviceRoot root;
};

TEST_P(ShareModeTest, SecondOpenMeetsTheFirst) {
  const SharePair& p = GetParam();
  root.Put("f", "content");
  HANDLE first = Open(u"\\f", p.first_access, p.first_share, OPEN_EXISTING);
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  // The other case of the name must still meet the first open, since both mean one file.
  HANDLE second = Open(u"\\F", p.second_access, p.second_share, OPEN_EXISTING);
  EXPECT_EQ(second != INVALID_HANDLE_VALUE, p.second_opens);
  if (second == INVALID_HANDLE_VALUE) {
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  } else {
    CloseHandle(second);
  }
  // Once the first is closed, nothing stands in the way.
  CloseHandle(first);
  // The same modes now succeed, so a refusal above came from the first handle and not from the
  // modes themselves.
  second = Open(u"\\f", p.second_access, p.second_share, OPEN_EXISTING);
  EXPECT_NE(second, INVALID_HANDLE_VALUE);
  CloseHandle(second);
}

// The rule works both ways. In {R, SR | SW, R, 0} the first open shares everything, yet the second
// is refused because it does not share the reading that the first already does.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShareModeTest,
    ::testing::Values(SharePair{R, 0, R, SR | SW, false}, SharePair{W, 0, R, SR | SW, false},
                      SharePair{R, SR, R, SR, true}, SharePair{R, SR, W, SR | SW, false},
                      SharePair{R, SR | SW, W, SR | SW, true}, SharePair{R, SR | SW, R, 0, false},
                      SharePair{R, SR | SW, W, SR, true}, SharePair{R, SR | SW, W, SW, false},
                      SharePair{W, SW, W, SW, true}, SharePair{W, SR | SW, R, SW, true},
                      SharePair{W, SR | SW, R, SR, false}, SharePair{R | W, SR | SW, R | W, SR | SW, true}));

// Every access against every share mode, both ways round: an open is refused exactly when it
// asks for an access the other does not share, or does not share an access the other holds.
TEST(ShareModeMatrix, EveryPairMeetsAsTheModesSay) {
  TempDeviceRoot root;
  root.Put("f", "content");
  // Access 0 asks for neither reading nor writing, so it passes every share mode. Four accesses
  // and four shares on each side make 256 pairs.
  constexpr DWORD kAccesses[] = {0, R, W, R | W};
  constexpr DWORD kShares[] = {0, SR, SW, SR | SW};
  // An access that is not asked for passes by itself. For example, R | W against SR fails on the
  // writing half alone.
  auto allows = [](DWORD access, DWORD other_share) {
    return (!(access & R) || (other_share & SR)) && (!(access & W) || (other_share & SW));
  };
  for (DWORD first_access : kAccesses) {
    for (DWORD first_share : kShares) {
      HANDLE first = Open(u"\\f", first_access, first_share, OPEN_EXISTING);
      ASSERT_NE(first, INVALID_HANDLE_VALUE);
      for (DWORD second_access : kAccesses) {
        for (DWORD second_share : kShares) {
          const bool opens = allows(second_access, first_share) && allows(first_access, second_share);
          HANDLE second = Open(u"\\f", second_access, second_share, OPEN_EXISTING);
          EXPECT_EQ(second != INVALID_HANDLE_VALUE, opens) << "first " << first_access << "/" << first_share
                                                           << ", second " << second_access << "/" << second_share;
          // Left open, this handle would stand in the way of the next pairs.
          if (second != INVALID_HANDLE_VALUE) CloseHandle(second);
        }
      }
      CloseHandle(first);
    }
  }
}

class CrossProcessShareTest : public ::testing::Test {
 protected:
  TempDeviceRoot root;
};

TEST_F(CrossProcessShareTest, AnExclusiveOpenInAnotherProcessExcludesEveryOpenHere) {
  root.Put("NandFlash/config.txt", "slots");
  {
    FileHeldByChild child(u"\\NandFlash\\config.txt", GENERIC_READ, 0);
    ASSERT_TRUE(child.opened());
    EXPECT_EQ(Open(u"\\NandFlash\\config.txt", R, SR | SW, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    // A refused CREATE_ALWAYS must not have emptied the file.
    EXPECT_EQ(Open(u"\\NandFlash\\config.txt", W, SR | SW, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(root.Get("NandFlash/config.txt"), "slots");
    EXPECT_FALSE(DeleteFileW(u"\\NandFlash\\config.txt"));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    // This call takes no share mode, but it has to respect the other process's hold as well.
    EXPECT_EQ(_wfopen(u"\\NandFlash\\config.txt", u"rb"), nullptr);
    child.Release();
  }
  // Opening with share 0 also proves that no hold on the file remains after the release.
  HANDLE h = Open(u"\\NandFlash\\config.txt", R, 0, OPEN_EXISTING);
  EXPECT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
}

TEST_F(CrossProcessShareTest, AnExclusiveOpenFailsWhileAnotherProcessReads) {
  root.Put("f", "x");
  FileHeldByChild child(u"\\f", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(child.opened());
  // The child shares writing, so the access is not the obstacle: share 0 does not allow the
  // reading that the child already does.
  EXPECT_EQ(Open(u"\\f", W, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  HANDLE shared = Open(u"\\f", R, SR | SW, OPEN_EXISTING);
  EXPECT_NE(shared, INVALID_HANDLE_VALUE);
  CloseHandle(shared);
}

TEST_F(CrossProcessShareTest, AnotherProcessIsRefusedWhileThisOneHoldsTheFile) {
  root.Put("f", "x");
  HANDLE h = Open(u"\\f", R, 0, OPEN_EXISTING);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  {
    // The block ends this child before h is closed, so the later success belongs to a new attempt.
    FileHeldByChild child(u"\\f", GENERIC_READ, 0);
    EXPECT_FALSE(child.opened());
  }
  CloseHandle(h);
  FileHeldByChild child(u"\\f", GENERIC_READ, 0);
  EXPECT_TRUE(child.opened());
}

}  // namespace
}  // namespace ce::testing
