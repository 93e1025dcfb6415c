// The flash store's room ([storage] free): what writes add to the files of \NandFlash counts
// against it, a write that does not fit fails whole with ERROR_DISK_FULL, what is cut off gives
// room back, and the rest of the device is not counted.
#include <ce/file.h>
#include <gtest/gtest.h>

#include <string>

#include "file_test_util.h"

namespace ce::testing {
namespace {

class StoreRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Put(".devsim/services.ini", "[storage]\nfree = 10\n");
    root.Put("NandFlash/keep", "");
    root.Put("SDMMC/keep", "");
  }
  // Writes `bytes` letters; the write's result, with the count it gave in *written.
  bool Write(HANDLE h, std::size_t bytes, DWORD* written = nullptr) {
    DWORD n = 99;
    const std::string data(bytes, 'x');
    const bool ok = WriteFile(h, data.data(), static_cast<DWORD>(bytes), &n, nullptr);
    if (written) *written = n;
    return ok;
  }
  TempDeviceRoot root;
};

TEST_F(StoreRoomTest, AWriteThatDoesNotFitFailsWholeAndOverwritingTakesNoRoom) {
  HANDLE h = Open(u"\\NANDFLASH\\a.bin", GENERIC_WRITE, 0, CREATE_NEW);  // any case of the folder
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(Write(h, 6));
  DWORD written = 99;
  EXPECT_FALSE(Write(h, 5, &written));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(root.Get("NandFlash/a.bin").size(), 6u);
  EXPECT_TRUE(Write(h, 4));
  SetFilePointer(h, 0, nullptr, FILE_BEGIN);
  EXPECT_TRUE(Write(h, 10)) << "bytes written over take no room";
  EXPECT_FALSE(Write(h, 1));
  CloseHandle(h);

  // Another file of the store shares the room; the rest of the device has no limit.
  HANDLE other = Open(u"\\NandFlash\\b.bin", GENERIC_WRITE, 0, CREATE_NEW);
  EXPECT_FALSE(Write(other, 1));
  CloseHandle(other);
  HANDLE card = Open(u"\\SDMMC\\c.bin", GENERIC_WRITE, 0, CREATE_NEW);
  EXPECT_TRUE(Write(card, 100));
  CloseHandle(card);
}

TEST_F(StoreRoomTest, OpensOfExistingFilesOneAfterAnotherTellTheStoreApart) {
  root.Put("SDMMC/deep/er/file", "");
  for (const WCHAR* path : {u"\\SDMMC\\deep\\er\\file", u"\\NandFlash\\keep", u"\\SDMMC\\keep", u"\\nandflash\\KEEP"}) {
    HANDLE h = Open(path, GENERIC_WRITE, 0, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const bool store = path[1] == u'N' || path[1] == u'n';
    EXPECT_EQ(Write(h, 11), !store) << "11 bytes do not fit the store's 10";
    EXPECT_TRUE(Write(h, 5));
    CloseHandle(h);
  }
  EXPECT_EQ(root.Get("NandFlash/keep"), std::string(5, 'x'));
  EXPECT_EQ(root.Get("SDMMC/deep/er/file"), std::string(16, 'x'));
}

TEST_F(StoreRoomTest, WhatIsCutOffGivesRoomBack) {
  HANDLE h = Open(u"\\NandFlash\\a.bin", GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_TRUE(Write(h, 10));
  SetFilePointer(h, 4, nullptr, FILE_BEGIN);
  ASSERT_TRUE(SetEndOfFile(h));
  EXPECT_TRUE(Write(h, 6));
  EXPECT_FALSE(Write(h, 1));
  // Growing the file by its end takes room too.
  SetFilePointer(h, 11, nullptr, FILE_BEGIN);
  EXPECT_FALSE(SetEndOfFile(h));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  CloseHandle(h);
  EXPECT_EQ(root.Get("NandFlash/a.bin").size(), 10u);

  // A truncating open gives back what the file held.
  h = Open(u"\\NandFlash\\a.bin", GENERIC_WRITE, 0, CREATE_ALWAYS);
  EXPECT_TRUE(Write(h, 10));
  CloseHandle(h);
}

TEST_F(StoreRoomTest, WithoutTheSettingTheStoreHasNoLimit) {
  root.Put(".devsim/services.ini", "[storage]\nfail = format\n");
  HANDLE h = Open(u"\\NandFlash\\a.bin", GENERIC_WRITE, 0, CREATE_NEW);
  EXPECT_TRUE(Write(h, 100000));
  CloseHandle(h);
}

}  // namespace
}  // namespace ce::testing
