#include <ce/file.h>
#include <gtest/gtest.h>

#include "file_test_util.h"

namespace ce::testing {
namespace {

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = Open(u"\\data.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
  }
  void TearDown() override { CloseHandle(h); }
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
  EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_END), 3u);
  EXPECT_EQ(SetFilePointer(h, 1, nullptr, FILE_CURRENT), 4u);
  ASSERT_TRUE(ReadFile(h, buf, 1, &n, nullptr));
  EXPECT_EQ(buf[0], 'o');
}

TEST_F(FileIoTest, APointerBeforeTheStartFailsAndStaysPut) {
  WriteFile(h, "abc", 3, nullptr, nullptr);
  EXPECT_EQ(SetFilePointer(h, -10, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 3u);
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(FileIoTest, AWritePastTheEndExtendsTheFileWithZeros) {
  EXPECT_EQ(SetFilePointer(h, 10, nullptr, FILE_BEGIN), 10u);
  WriteFile(h, "x", 1, nullptr, nullptr);
  DWORD high = 99;
  EXPECT_EQ(GetFileSize(h, &high), 11u);
  EXPECT_EQ(high, 0u);
  EXPECT_EQ(GetLastError(), NO_ERROR);
  EXPECT_EQ(root.Get("data.bin"), std::string(10, '\0') + "x");
}

TEST_F(FileIoTest, TheHighPartAddressesBeyond4GiB) {
  LONG high = 1;
  SetLastError(ERROR_GEN_FAILURE);
  EXPECT_EQ(SetFilePointer(h, 5, &high, FILE_BEGIN), 5u);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(GetLastError(), NO_ERROR);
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
  EXPECT_FALSE(CloseHandle(other));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(WriteFile(other, "x", 1, &n, nullptr));
}

TEST_F(FileIoTest, NullBuffersAreRefused) {
  DWORD n;
  EXPECT_FALSE(ReadFile(h, nullptr, 4, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(WriteFile(h, nullptr, 0, &n, nullptr));
}

}  // namespace
}  // namespace ce::testing
