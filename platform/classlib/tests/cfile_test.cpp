/*
 * Tests CFile on real files under a temporary device root. CFile opens a device path such as
 * \Data.bin, while root.Put and root.Get prepare and read the same file from outside, so what
 * reached the disk is checked apart from CFile's own answers. The tests cover reading, writing and
 * seeking, truncation, error codes, share modes and closing by the destructor.
 */
#include <ce/file.h>
#include <gtest/gtest.h>

#include "classlib/cfile.h"
#include "ce_testing/temp_device_root.h"

namespace {

class CFileTest : public ::testing::Test {
 protected:
  // A new fixture is built for each test, so no file carries over from one to another.
  ce::testing::TempDeviceRoot root;
};

TEST_F(CFileTest, OpensReadsWritesAndSeeks) {
  CFile f;
  ASSERT_TRUE(f.Open(u"\\Data.bin", CFile::modeCreate | CFile::modeReadWrite));
  EXPECT_TRUE(f.Write("abcdef", 6));
  EXPECT_EQ(f.GetLength(), 6u);
  EXPECT_EQ(f.GetPosition(), 6u);
  // Two back from the end of six bytes is position 4, which leaves "ef" to read.
  EXPECT_EQ(f.Seek(-2, CFile::end), 4);
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, sizeof buf), 2u);
  EXPECT_STREQ(buf, "ef");
  EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
  // A seek to before the beginning is refused with -1.
  EXPECT_EQ(f.Seek(-1, CFile::begin), -1);
  f.SeekToBegin();
  EXPECT_EQ(f.GetPosition(), 0u);
  EXPECT_EQ(f.SeekToEnd(), 6u);
  f.Close();
  EXPECT_EQ(root.Get("Data.bin"), "abcdef");
}

TEST_F(CFileTest, CreateEmptiesUnlessNoTruncate) {
  root.Put("f", "old");
  {
    // The inner scope closes the file before root reads it.
    CFile f;
    ASSERT_TRUE(f.Open(u"\\f", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
  }
  EXPECT_EQ(root.Get("f"), "old");
  {
    CFile f;
    ASSERT_TRUE(f.Open(u"\\f", CFile::modeCreate | CFile::modeWrite));
  }
  EXPECT_EQ(root.Get("f"), "");
}

TEST_F(CFileTest, FailuresReportTheReason) {
  CFile f;
  CFileException error;
  EXPECT_FALSE(f.Open(u"\\missing.conf", CFile::modeRead, &error));
  EXPECT_EQ(error.m_lOsError, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  // A failed Open leaves no handle, and the calls below must then answer 0, FALSE or -1.
  EXPECT_EQ(f.m_hFile, CFile::hFileNull);
  EXPECT_EQ(f.GetLength(), 0u);
  EXPECT_EQ(f.Read(&error, 1), 0u);
  EXPECT_FALSE(f.Write("x", 1));
  EXPECT_EQ(f.Seek(0, CFile::begin), -1);
  root.Put("f", "x");
  EXPECT_FALSE(f.Open(u"\\f", CFile::modeRead | 0x50));  // no such share mode
  // The three access flags together name no single kind of access.
  EXPECT_FALSE(f.Open(u"\\f", CFile::modeRead | CFile::modeWrite | CFile::modeReadWrite));
}

TEST_F(CFileTest, ShareFlagsMapToShareModes) {
  root.Put("f", "x");
  CFile first;
  ASSERT_TRUE(first.Open(u"\\f", CFile::modeRead));  // shareCompat: nobody else
  CFile second;
  CFileException error;
  // The second open is willing to share, but the first one's refusal decides.
  EXPECT_FALSE(second.Open(u"\\f", CFile::modeRead | CFile::shareDenyNone, &error));
  EXPECT_EQ(error.m_lOsError, static_cast<LONG>(ERROR_SHARING_VIOLATION));
  first.Close();

  ASSERT_TRUE(first.Open(u"\\f", CFile::modeRead | CFile::shareDenyWrite));
  EXPECT_TRUE(second.Open(u"\\f", CFile::modeRead | CFile::shareDenyNone));
  second.Close();
  // Only second was closed; first is still open and denies writing.
  EXPECT_FALSE(second.Open(u"\\f", CFile::modeWrite | CFile::shareDenyNone));
}

TEST_F(CFileTest, TheDestructorCloses) {
  root.Put("f", "x");
  { CFile f; ASSERT_TRUE(f.Open(u"\\f", CFile::modeRead)); }
  CFile again;
  // Succeeds only if the first handle is closed, as its open shared with nobody.
  EXPECT_TRUE(again.Open(u"\\f", CFile::modeRead));
}

}  // namespace
