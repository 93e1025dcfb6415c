/*
 * Checks the calls that read, write, move and cut an open file, with a temporary host folder as
 * the device root. The fixture gives a test a new, empty \data.bin, open for reading and writing
 * and shared with nobody, and closes it afterwards. Tests act through the handle and compare with
 * the bytes on the host, which root.Get reads and root.Put replaces. The last error is read before
 * another file call can overwrite it.
 */
#include <ce/file.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "file_test_util.h"

namespace ce::testing {
namespace {

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = Open(u"\\data.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    // A fatal failure here makes the framework skip the test body, but TearDown still runs.
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
  }
  void TearDown() override { CloseHandle(h); }
  // The root is a member, so it is made before SetUp opens the file and outlives the CloseHandle
  // in TearDown.
  TempDeviceRoot root;
  HANDLE h = nullptr;
};

TEST_F(FileIoTest, WritesReadsAndMovesThePointer) {
  DWORD n = 0;
  ASSERT_TRUE(WriteFile(h, "hello", 5, &n, nullptr));
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_BEGIN), 0u);
  char buf[16] = {};
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(std::string(buf, n), "hello");
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));  // at the end: success, nothing read
  EXPECT_EQ(n, 0u);
  // The end is 5, so two back is 3, and one further is 4, the place of the 'o' in "hello".
  EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_END), 3u);
  EXPECT_EQ(SetFilePointer(h, 1, nullptr, FILE_CURRENT), 4u);
  ASSERT_TRUE(ReadFile(h, buf, 1, &n, nullptr));
  EXPECT_EQ(buf[0], 'o');
}

TEST_F(FileIoTest, APointerBeforeTheStartFailsAndStaysPut) {
  WriteFile(h, "abc", 3, nullptr, nullptr);
  // The write left the pointer at 3, so this move would end at -7.
  EXPECT_EQ(SetFilePointer(h, -10, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  // A move by 0 from the current place only reports the pointer; the other tests use it in the
  // same way.
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 3u);
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(FileIoTest, AWritePastTheEndExtendsTheFileWithZeros) {
  EXPECT_EQ(SetFilePointer(h, 10, nullptr, FILE_BEGIN), 10u);
  WriteFile(h, "x", 1, nullptr, nullptr);
  // Starts at 99 so that the 0 below proves the call stored the high half.
  DWORD high = 99;
  EXPECT_EQ(GetFileSize(h, &high), 11u);
  EXPECT_EQ(high, 0u);
  // 0xFFFFFFFF can be the low half of a real size as well as the failure value, so callers tell
  // the two apart by the last error.
  EXPECT_EQ(GetLastError(), NO_ERROR);
  EXPECT_EQ(root.Get("data.bin"), std::string(10, '\0') + "x");
}

TEST_F(FileIoTest, ThePointerPastTheEndReadsNothingAndWritesThere) {
  WriteFile(h, "abcde", 5, nullptr, nullptr);
  EXPECT_EQ(SetFilePointer(h, 100, nullptr, FILE_BEGIN), 100u);
  char buf[8];
  DWORD n = 9;
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 100u) << "a read at the end moves nothing";
  EXPECT_EQ(SetFilePointer(h, -3, nullptr, FILE_CURRENT), 97u);
  // The byte lands at 97, so the file becomes 98 long: five letters, 92 zeros from 5 to 96, and
  // the x.
  ASSERT_TRUE(WriteFile(h, "x", 1, &n, nullptr));
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 98u);
  EXPECT_EQ(GetFileSize(h, nullptr), 98u);
  EXPECT_EQ(root.Get("data.bin"), "abcde" + std::string(92, '\0') + "x");

  // A read that meets the end stops there, and the next transfer goes on from it.
  SetFilePointer(h, -2, nullptr, FILE_END);
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));
  // The length must be given, because a string made from the bare literal would end at its leading
  // zero byte.
  EXPECT_EQ(std::string(buf, n), std::string("\0x", 2));
  // The short read moved the pointer from 96 to 98, not by the 8 bytes asked for, so these two
  // bytes take places 98 and 99.
  ASSERT_TRUE(WriteFile(h, "yz", 2, &n, nullptr));
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 100u);
  EXPECT_EQ(root.Get("data.bin").substr(96), std::string("\0xyz", 4));
}

TEST_F(FileIoTest, EachHandleOfAFileKeepsItsOwnPointer) {
  // The fixture's handle shares nothing and would block a second open, so a sharing one takes its
  // place in h, where TearDown closes it.
  CloseHandle(h);
  h = Open(u"\\data.bin", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  HANDLE second = Open(u"\\data.bin", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  WriteFile(h, "0123456789", 10, nullptr, nullptr);
  char buf[16];
  DWORD n = 0;
  ASSERT_TRUE(ReadFile(second, buf, 4, &n, nullptr));
  EXPECT_EQ(std::string(buf, n), "0123");
  // This handle stands at 4 after its read, so "ab" replaces "45" and moves it to 6, while h stays
  // at 10.
  WriteFile(second, "ab", 2, nullptr, nullptr);
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 10u);
  EXPECT_EQ(SetFilePointer(second, 0, nullptr, FILE_CURRENT), 6u);

  // The file grows behind both handles' backs: the new bytes are read where they lie.
  root.Put("data.bin", "0123ab6789ABCDEFGHIJ");
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(std::string(buf, n), "ABCDEFGHIJ");
  EXPECT_EQ(SetFilePointer(second, 12, nullptr, FILE_BEGIN), 12u);
  ASSERT_TRUE(ReadFile(second, buf, 3, &n, nullptr));
  EXPECT_EQ(std::string(buf, n), "CDE");
  CloseHandle(second);
}

TEST_F(FileIoTest, AFarPointerIsTakenOrRefusedAsTheHostDoes) {
  WriteFile(h, "abc", 3, nullptr, nullptr);
  // A plain host descriptor on the same file shows which offsets the host accepts, so the expected
  // outcome is measured, not fixed.
  const int raw = open(root.Host("data.bin").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(raw, 0);
  for (LONG high : {0x10, 0x4000, 0x3FFFFFFF}) {
    // The widening comes before the shift, which would overflow a 32-bit LONG. For 0x10 the target
    // is 16 * 4294967296 + 7 = 68719476743.
    const off_t target = static_cast<off_t>(static_cast<ULONGLONG>(high) << 32) + 7;
    const bool host_takes = lseek(raw, target, SEEK_SET) == target;
    LONG moved_high = high;
    const DWORD low = SetFilePointer(h, 7, &moved_high, FILE_BEGIN);
    // Saved at once, because the pointer query below may set the last error anew.
    const DWORD error = GetLastError();
    LONG at_high = 0;
    const DWORD at = SetFilePointer(h, 0, &at_high, FILE_CURRENT);
    if (host_takes) {
      EXPECT_EQ(low, 7u);
      EXPECT_EQ(moved_high, high);
      EXPECT_EQ(at, 7u);
      EXPECT_EQ(at_high, high);
      char c;
      DWORD n = 9;
      EXPECT_TRUE(ReadFile(h, &c, 1, &n, nullptr));
      EXPECT_EQ(n, 0u);
    } else {
      EXPECT_EQ(low, INVALID_SET_FILE_POINTER);
      EXPECT_EQ(error, ERROR_INVALID_PARAMETER);
      EXPECT_EQ(at, 3u) << "a refused move leaves the pointer";
    }
    // Puts the pointer back at 3, the place a refused move in the next round is expected to leave
    // it.
    SetFilePointer(h, 3, nullptr, FILE_BEGIN);
  }
  close(raw);
  EXPECT_EQ(GetFileSize(h, nullptr), 3u);
}

TEST_F(FileIoTest, TheHighPartAddressesBeyond4GiB) {
  LONG high = 1;
  // An error is planted first, so NO_ERROR afterwards shows that the successful move cleared it.
  SetLastError(ERROR_GEN_FAILURE);
  EXPECT_EQ(SetFilePointer(h, 5, &high, FILE_BEGIN), 5u);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(GetLastError(), NO_ERROR);
  // The high half goes in as part of the distance and comes out as part of the position: 0 in, 1
  // out, since the pointer is at 4 GiB + 5.
  high = 0;
  EXPECT_EQ(SetFilePointer(h, 0, &high, FILE_CURRENT), 5u);
  EXPECT_EQ(high, 1);
}

TEST_F(FileIoTest, TheEndMovesToThePointerEitherWay) {
  WriteFile(h, "abcdef", 6, nullptr, nullptr);
  SetFilePointer(h, 2, nullptr, FILE_BEGIN);
  ASSERT_TRUE(SetEndOfFile(h));
  EXPECT_EQ(root.Get("data.bin"), "ab");
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 2u) << "the pointer stays";
  // The file is 2 bytes long now, so an end at 5 adds three zeros.
  SetFilePointer(h, 5, nullptr, FILE_BEGIN);
  ASSERT_TRUE(SetEndOfFile(h));
  EXPECT_EQ(root.Get("data.bin"), std::string("ab\0\0\0", 5));

  root.Put("ro.bin", "data");
  HANDLE reader = Open(u"\\ro.bin", GENERIC_READ, 0, OPEN_EXISTING);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(SetEndOfFile(reader));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(reader);
  EXPECT_EQ(root.Get("ro.bin"), "data");
  EXPECT_FALSE(SetEndOfFile(INVALID_HANDLE_VALUE));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FileIoTest, AccessIsEnforcedPerHandle) {
  root.Put("ro.bin", "data");
  HANDLE reader = Open(u"\\ro.bin", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  HANDLE writer = Open(u"\\ro.bin", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  char c;
  // Starts at 7 so that the 0 below shows the refused write reset the count.
  DWORD n = 7;
  EXPECT_FALSE(WriteFile(reader, "x", 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(ReadFile(writer, &c, 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(reader);
  CloseHandle(writer);
  EXPECT_EQ(root.Get("ro.bin"), "data");
}

TEST_F(FileIoTest, StaleAndForeignHandlesAreRefused) {
  char c;
  DWORD n;
  // The last value is the address of a local variable, which no open ever returned as a handle.
  for (HANDLE bad : {INVALID_HANDLE_VALUE, HANDLE(nullptr), HANDLE(&c)}) {
    EXPECT_FALSE(ReadFile(bad, &c, 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GetFileSize(bad, nullptr), INVALID_FILE_SIZE);
  }
  WIN32_FIND_DATAW fd;
  EXPECT_FALSE(FindNextFileW(h, &fd));  // a file is not a search
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  HANDLE other = Open(u"\\other", GENERIC_WRITE, 0, CREATE_ALWAYS);
  EXPECT_TRUE(CloseHandle(other));
  // Nothing is opened between the two closes, so the old value cannot have been given to another
  // file.
  EXPECT_FALSE(CloseHandle(other));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(WriteFile(other, "x", 1, &n, nullptr));
}

TEST_F(FileIoTest, NullBuffersAreRefused) {
  DWORD n;
  EXPECT_FALSE(ReadFile(h, nullptr, 4, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // With a length of 0 there is nothing to fetch, so a null buffer is accepted, unlike in the read
  // above.
  EXPECT_TRUE(WriteFile(h, nullptr, 0, &n, nullptr));
}

}  // namespace
}  // namespace ce::testing
