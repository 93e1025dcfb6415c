/*
 * Checks searches by pattern: which names match, in what order they come, what error an empty
 * search gives and what each entry carries. The fixture fills a small tree, and Find turns a whole
 * search into a list of names, so a test compares one pattern with one list, order included.
 */
#include <ce/file.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf.h"
#include "file_test_util.h"

namespace ce::testing {
namespace {

class FindFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Put("Pics/b.JPG", "12345");
    root.Put("Pics/a.jpg", "1");
    root.Put("Pics/c.txt", "");
    root.Put("Pics/README", "");
    root.Put("Pics/Sub/inner.jpg", "");
    root.Put(".devsim/server.sock", "");
  }

  // The names a search returns, in order; "!" plus the error when it finds nothing.
  std::vector<std::u16string> Find(const WCHAR* pattern) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern, &data);
    // The error becomes one character, so 2 gives "!2"; this is readable only for codes from 0 to
    // 9.
    if (find == INVALID_HANDLE_VALUE) return {u"!" + std::u16string(1, static_cast<WCHAR>(u'0' + GetLastError()))};
    std::vector<std::u16string> names;
    // FindFirstFileW has already filled in the first entry, so it is stored before the next is
    // asked for.
    do {
      names.push_back(data.cFileName);
    } while (FindNextFileW(find, &data));
    // Any failure ends the loop, so the error must show that the search really ran out. It is read
    // before FindClose can change it.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(find));
    return names;
  }

  TempDeviceRoot root;
};

using Names = std::vector<std::u16string>;

TEST_F(FindFilesTest, WildcardsIgnoreCase) {
  EXPECT_EQ(Find(u"\\pics\\*.jpg"), (Names{u"a.jpg", u"b.JPG"}));
  EXPECT_EQ(Find(u"\\PICS\\?.TXT"), (Names{u"c.txt"}));
  // Capitals come before small letters: 'R' is 82 and 'a' is 97.
  EXPECT_EQ(Find(u"\\Pics\\*"), (Names{u"README", u"Sub", u"a.jpg", u"b.JPG", u"c.txt"}));
  // The pattern *.* takes names without a dot too, such as README.
  EXPECT_EQ(Find(u"\\Pics\\*.*"), (Names{u"README", u"Sub", u"a.jpg", u"b.JPG", u"c.txt"}));
  EXPECT_EQ(Find(u"\\Pics\\*a*"), (Names{u"README", u"a.jpg"}));
  EXPECT_EQ(Find(u"\\Pics\\A.JPG"), (Names{u"a.jpg"}));
}

TEST_F(FindFilesTest, NothingFoundTellsWhy) {
  EXPECT_EQ(Find(u"\\Pics\\*.jp"), (Names{u"!2"}));        // ERROR_FILE_NOT_FOUND
  EXPECT_EQ(Find(u"\\Nowhere\\*"), (Names{u"!3"}));        // ERROR_PATH_NOT_FOUND
  EXPECT_EQ(Find(u"\\Pics\\"), (Names{u"!2"}));
}

TEST_F(FindFilesTest, TheRootDoesNotShowTheSimulatorsFolder) {
  EXPECT_EQ(Find(u"\\*"), (Names{u"Pics"}));
  EXPECT_EQ(Find(u"\\.devsim\\*"), (Names{u"!5"}));  // ERROR_ACCESS_DENIED
}

TEST_F(FindFilesTest, EntriesCarryAttributesAndSizes) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(u"\\Pics\\*", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  do {
    std::u16string name = data.cFileName;
    if (name == u"Sub") {
      EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    } else {
      EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE) << ToUtf8(name);
    }
    if (name == u"b.JPG") {
      EXPECT_EQ(data.nFileSizeLow, 5u);
    }
    // The high half counts steps of 2^32 * 100 ns, about 429 seconds, from 1601, so a real date
    // never leaves it at 0.
    EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
  } while (FindNextFileW(find, &data));
  FindClose(find);
  EXPECT_FALSE(FindNextFileW(find, &data));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace ce::testing
