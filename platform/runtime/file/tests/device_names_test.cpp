/*
 * Checks that opening a device name such as COM4: goes to the installed opener, and that reads and
 * writes on the handle reach the stream it returned. OpenFake records the name and access it was
 * given and hands out a FakeDriver, which records written bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "file/device_names.h"
#include "file/stream.h"
#include "file_test_util.h"

namespace ce::testing {
namespace {

// A driver stand-in that records what it is asked.
class FakeDriver : public file::Stream {
 public:
  BOOL Write(const void* data, DWORD size, DWORD* done) override {
    written.append(static_cast<const char*>(data), size);
    *done = size;
    return TRUE;
  }
  // Static because the handle table owns the driver object and the test has no pointer to it; it
  // outlives the handle, so the test clears it first.
  static inline std::string written;
};

std::u16string g_opened;
DWORD g_access = 0;

HANDLE OpenFake(LPCWSTR name, DWORD access) {
  g_opened = name;
  g_access = access;
  return kernel::AddHandle(std::make_unique<FakeDriver>());
}

class DeviceNamesTest : public ::testing::Test {
 protected:
  // The opener is global, and the test without drivers relies on there being none.
  void TearDown() override { file::SetDeviceOpener(nullptr); }
  TempDeviceRoot root;
};

TEST_F(DeviceNamesTest, WithoutDriversNoDeviceExists) {
  for (const WCHAR* name : {u"COM4:", u"CHT1:", u"\\StoreMgr\\DSK1", u"BAK1:"}) {
    EXPECT_EQ(Open(name, GENERIC_WRITE, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  }
  EXPECT_FALSE(root.Exists("COM4:"));
}

TEST_F(DeviceNamesTest, DeviceNamesGoToTheOpenerAndItsStream) {
  file::SetDeviceOpener(&OpenFake);
  FakeDriver::written.clear();
  HANDLE port = Open(u"COM4:", GENERIC_WRITE, 0, OPEN_EXISTING);
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  EXPECT_EQ(g_opened, u"COM4:");
  EXPECT_EQ(g_access, GENERIC_WRITE);
  DWORD n = 0;
  char byte = static_cast<char>(0xAA);
  EXPECT_TRUE(WriteFile(port, &byte, 1, &n, nullptr));
  EXPECT_EQ(FakeDriver::written, std::string(1, byte));
  char in;
  // FakeDriver does not override Read, so the refusal of the base Stream comes through.
  EXPECT_FALSE(ReadFile(port, &in, 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FUNCTION);
  EXPECT_TRUE(CloseHandle(port));

  HANDLE store = Open(u"\\storemgr\\DSK1:", GENERIC_READ, 0, OPEN_EXISTING);
  EXPECT_EQ(g_opened, u"\\storemgr\\DSK1:");
  CloseHandle(store);
  HANDLE plain = Open(u"\\NandFlash", GENERIC_READ, 0, OPEN_EXISTING);  // not a device name
  EXPECT_EQ(plain, INVALID_HANDLE_VALUE);
  // Still the earlier name, so the opener was not asked about the plain path.
  EXPECT_EQ(g_opened, u"\\storemgr\\DSK1:");
}

}  // namespace
}  // namespace ce::testing
