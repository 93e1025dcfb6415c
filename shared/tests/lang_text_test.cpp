/*
 * Checks the language text lookup through real files: each test writes a file under a temporary
 * device root, loads it and asks for texts by id. Load returns TRUE whether or not it got any
 * text, so what Get returns is the real evidence of success. A loaded object ignores later files
 * until Free is called, which is why tests that need several files use several objects.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ce_testing/file_held_by_child.h"
#include "shared/lang_text.h"
#include "shared/languages.h"
#include "shared_test_util.h"

namespace shared::testing {
namespace {

using namespace std::string_view_literals;

class LangTextTest : public ::testing::Test {
 protected:
  // A language file of the given text, loaded into `lang`.
  void Load(std::u16string_view text, bool with_mark = true) {
    root.Put("NandFlash/config/German_Unicode.txt", Utf16File(text, with_mark));
    EXPECT_TRUE(lang.Load(LanguageFiles[LANGUAGE_GERMAN]));
  }
  std::u16string Get(int id) { return lang.Get(id); }
  ce::testing::TempDeviceRoot root;
  LangText lang;
};

struct TextCase {
  // A view, so that the row with a NUL inside keeps the text behind it.
  std::u16string_view file;
  int id;
  const char16_t* text;
};

class LangLookupTest : public LangTextTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LangLookupTest, FindsTheFirstLineOfTheId) {
  Load(GetParam().file);
  EXPECT_EQ(Get(GetParam().id), GetParam().text);
}

// Some rows pass by way of number parsing. An empty id reads as 0, so "=x" answers to 0. After the
// blank line the id text is "\r\n2", whose leading white space wcstol skips. "abc" borrows the "="
// of the next line and reads as 0, and the search then moves on to "5=". Seven digits fit the id
// buffer and eight do not, so that line is passed over.
INSTANTIATE_TEST_SUITE_P(
    Lines, LangLookupTest,
    ::testing::Values(TextCase{u"40=Tips\r\n", 40, u"Tips"}, TextCase{u"100=Hundred\r\n4=Four\r\n", 4, u"Four"},
                      TextCase{u"100=Hundred\r\n4=Four\r\n", 40, u""},
                      TextCase{u"100=Hundred\r\n4=Four\r\n", 100, u"Hundred"},
                      TextCase{u"1=One\r\n2=Two", 2, u""}, TextCase{u"1=One\r\n2=Two", 1, u"One"},
                      TextCase{u"7=first\r\n7=second\r\n", 7, u"first"}, TextCase{u"=x\r\n", 0, u"x"},
                      TextCase{u"1=One\r\n\r\n2=Two\r\n", 2, u"Two"}, TextCase{u" 5=five\r\n", 5, u"five"},
                      TextCase{u"-3=minus\r\n", -3, u"minus"}, TextCase{u"8=a=b\r\n", 8, u"a=b"},
                      TextCase{u"abc\r\n5=five\r\n", 5, u"five"}, TextCase{u"9=\r\n", 9, u""},
                      TextCase{u"1234567=seven\r\n", 1234567, u"seven"},
                      TextCase{u"12345678=eight\r\n", 12345678, u""},
                      TextCase{u"1=a\r\n\0" u"2=b\r\n"sv, 2, u""}, TextCase{u"1=a\r\n", INT_MAX, u""},
                      TextCase{u"1=a\n2=b\r\n", 2, u"b"}, TextCase{u"3=\x4E2D\x6587\r\n", 3, u"\x4E2D\x6587"}));

// Get copies a text while its length plus one is below kResultUnits. The 511 characters of id 2
// fail that and give an empty string, not a shortened text.
TEST_F(LangTextTest, TextsOf510CharactersAreTheLongest) {
  std::u16string longest(510, u'x');
  Load(u"1=" + longest + u"\r\n2=" + longest + u"y\r\n");
  EXPECT_EQ(Get(1), longest);
  EXPECT_EQ(Get(2), u"");
}

// Load skips two bytes, here the "1", which leaves "=One" with an empty id that reads as 0.
TEST_F(LangTextTest, TheMarkIsSkippedWhateverItHolds) {
  Load(u"1=One\r\n", false);  // "1=" stands where the mark should
  EXPECT_EQ(Get(0), u"One");
  EXPECT_EQ(Get(1), u"");
}

TEST_F(LangTextTest, OnlyTheFirstFileCounts) {
  Load(u"1=Deutsch\r\n");
  root.Put("NandFlash/config/French_Unicode.txt", Utf16File(u"1=Francais\r\n"));
  EXPECT_TRUE(lang.Load(LanguageFiles[LANGUAGE_FRENCH]));
  EXPECT_EQ(Get(1), u"Deutsch");
}

TEST_F(LangTextTest, AMissingFileIsCreatedEmpty) {
  // Opening with OPEN_ALWAYS creates the file but not its folders, so these must exist first.
  std::filesystem::create_directories(root.Host("NandFlash/config"));
  EXPECT_TRUE(lang.Load(LanguageFiles[LANGUAGE_CHINESE]));
  EXPECT_TRUE(root.Exists("NandFlash/config/Chinese_Unicode.txt"));
  EXPECT_EQ(root.Get("NandFlash/config/Chinese_Unicode.txt"), "");
  EXPECT_EQ(Get(0), u"");
  EXPECT_EQ(Get(1), u"");
}

TEST_F(LangTextTest, TinyFilesHoldNoTexts) {
  // The last literal is split because "\xFE1" would be read as one escape. Its three bytes leave
  // one behind the mark, and got / 2 = 0 puts the terminator at the start.
  for (const char* bytes : {"", "\xFF", "\xFF\xFE", "\xFF\xFE" "1"}) {
    LangText one;
    root.Put("NandFlash/config/x.txt", bytes);
    EXPECT_TRUE(one.Load(u"\\NandFlash\\config\\x.txt"));
    EXPECT_EQ(std::u16string(one.Get(0)), u"");
  }
}

TEST_F(LangTextTest, AFileHeldElsewhereGivesNoTexts) {
  root.Put("NandFlash/config/German_Unicode.txt", Utf16File(u"1=Eins\r\n"));
  // The child process keeps the file open without sharing, so the open inside Load fails.
  ce::testing::FileHeldByChild other(LanguageFiles[LANGUAGE_GERMAN], GENERIC_READ, 0);
  ASSERT_TRUE(other.opened());
  EXPECT_TRUE(lang.Load(LanguageFiles[LANGUAGE_GERMAN]));
  EXPECT_EQ(Get(1), u"");
}

TEST_F(LangTextTest, WithoutALoadOrAfterFreeGetGivesNothing) {
  EXPECT_EQ(Get(1), u"");
  Load(u"1=Eins\r\n");
  EXPECT_EQ(Get(1), u"Eins");
  lang.Free();
  EXPECT_EQ(Get(1), u"");
}

TEST(LanguageFiles, OneFilePerIndex) {
  EXPECT_EQ(std::u16string(LanguageFiles[LANGUAGE_ENGLISH]), u"\\NandFlash\\config\\English_Unicode.txt");
  EXPECT_EQ(std::u16string(LanguageFiles[LANGUAGE_TCHINESE]), u"\\NandFlash\\config\\TChinese_Unicode.txt");
  EXPECT_EQ(std::u16string(LanguageFiles[LANGUAGE_CHINESE]), u"\\NandFlash\\config\\Chinese_Unicode.txt");
}

}  // namespace
}  // namespace shared::testing
