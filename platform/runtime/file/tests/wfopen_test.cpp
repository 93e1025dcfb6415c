/*
 * Runs _wfopen against files under a temporary device root. The device paths differ in letter case
 * from the host files they must reach, and the modes must read, create, append and truncate.
 * Failures must give null with errno set, and an open stream must count in share-mode checks.
 */
#include <ce/file.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "file_test_util.h"

namespace ce::testing {
namespace {

class WfopenTest : public ::testing::Test {
 protected:
  TempDeviceRoot root;
};

TEST_F(WfopenTest, ReadsWritesAndAppends) {
  root.Put("NandFlash/slave_picBMP/PX_MainPage.jpg", "jpeg bytes");
  FILE* f = _wfopen(u"\\nandflash\\SLAVE_PICBMP\\px_mainpage.JPG", u"rb");
  ASSERT_NE(f, nullptr);
  char buf[32] = {};
  // The read asks for 32 bytes and gets the 10 there are; the zeroed rest of the buffer ends the
  // string for the next check.
  EXPECT_EQ(fread(buf, 1, sizeof buf, f), 10u);
  EXPECT_STREQ(buf, "jpeg bytes");
  fclose(f);

  f = _wfopen(u"\\NandFlash\\Out.txt", u"wb");
  ASSERT_NE(f, nullptr);
  fputs("one", f);
  fclose(f);
  f = _wfopen(u"\\nandflash\\out.txt", u"ab");
  ASSERT_NE(f, nullptr);
  fputs("two", f);
  fclose(f);
  // Closing both streams has flushed their buffered text to the file.
  EXPECT_EQ(root.Get("NandFlash/Out.txt"), "onetwo");
  f = _wfopen(u"\\nandflash\\out.txt", u"w");
  fclose(f);
  EXPECT_EQ(root.Get("NandFlash/Out.txt"), "");
}

TEST_F(WfopenTest, FailuresSetErrno) {
  errno = 0;
  EXPECT_EQ(_wfopen(u"\\missing.jpg", u"rb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(_wfopen(u"\\x.jpg", u"zz"), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(_wfopen(u"\\.devsim\\x", u"w"), nullptr);
  EXPECT_EQ(errno, EACCES);
  EXPECT_FALSE(root.Exists(".devsim/x"));
}

TEST_F(WfopenTest, TakesPartInShareModes) {
  root.Put("pic.jpg", "x");
  FILE* f = _wfopen(u"\\pic.jpg", u"rb");
  ASSERT_NE(f, nullptr);
  // Share mode 0 refuses other users, so it conflicts with the stream still open.
  EXPECT_EQ(Open(u"\\pic.jpg", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  HANDLE shared = Open(u"\\pic.jpg", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  EXPECT_NE(shared, INVALID_HANDLE_VALUE);
  CloseHandle(shared);
  fclose(f);
}

}  // namespace
}  // namespace ce::testing
