// The language files are in the format the programs read and hold every id they look up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "device_readers.h"
#include "image_test_support.h"

namespace image::test {
namespace {

// The position is the language number the tests use: English is 0, German 1 and Chinese 11.
// Reordering the names would change which file each number reads.
const char* const kFiles[12] = {
    "English",  "German",     "French",   "Spanish",  "Russian",  "Italian",
    "Portuguese", "Dutch",    "Turkish",  "Japanese", "TChinese", "Chinese",
};

// A text as the programs look it up.
std::u16string Text(const std::string& file, int id) {
  return SampleText(u"\\NandFlash\\config\\" + U(file.c_str()), id);
}

// Language 1 with id 56, for example, reads id 56 of German_Unicode.txt.
std::u16string Text(int language, int id) {
  return Text(std::string(kFiles[language]) + "_Unicode.txt", id);
}

TEST(LanguageFiles, AreIdEqualsTextLinesWithCrLfAndUniqueIds) {
  // The file with the language names follows the same format and is checked along with the twelve
  // others.
  std::vector<std::string> names{"language_Unicode.txt"};
  for (const char* language : kFiles) names.push_back(std::string(language) + "_Unicode.txt");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Bytes bytes = ReadFile(InSample("\\NandFlash\\config\\" + name));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    // Utf16Text drops an odd last byte, so a half character would go unnoticed without this check.
    EXPECT_EQ(bytes.size() % 2, 0u);
    const std::u16string text = Utf16Text(bytes);
    std::set<std::u16string> ids;
    std::size_t start = 0;
    while (start < text.size()) {
      // Every line, the last one included, must end with CR LF. The assertion leaves the whole
      // test, since without an end there is no next line to go on to.
      const std::size_t end = text.find(u"\r\n", start);
      ASSERT_NE(end, std::u16string::npos) << "last line without CR LF";
      const std::u16string line = text.substr(start, end - start);
      // The first equals sign separates id and text, so the text may contain more of them.
      const std::size_t equals = line.find(u'=');
      ASSERT_NE(equals, std::u16string::npos);
      const std::u16string id = line.substr(0, equals);
      EXPECT_FALSE(id.empty());
      EXPECT_LE(id.size(), 7u);
      EXPECT_EQ(id.find_first_not_of(u"0123456789"), std::u16string::npos);
      EXPECT_TRUE(ids.insert(id).second) << "an id twice: the second line would never be found";
      EXPECT_LE(line.size() - equals - 1, 510u);
      // The line was cut at CR LF, so a line feed found here is one without its carriage return.
      EXPECT_EQ(line.find(u'\n'), std::u16string::npos);
      start = end + 2;
    }
  }
}

TEST(LanguageFiles, EveryLanguageHoldsTheAppletTexts) {
  // usualprefs: labels, title, key-click levels; guidepick: labels and title; edition: labels,
  // reset caption and title.
  const int ids[] = {68, 100, 101, 102, 105, 113, 114, 4, 5, 6, 7, 481, 482, 483, 486, 49};
  for (int language = 0; language < 12; ++language) {
    for (int id : ids) EXPECT_NE(Text(language, id), u"") << kFiles[language] << " id " << id;
  }
}

TEST(LanguageFiles, AppletTextsAreTranslated) {
  // German, French, Spanish and Chinese, each compared with English, number 0.
  for (int language : {1, 2, 3, 11}) {
    for (int id : {4, 5, 100, 102, 481, 483, 486}) {
      EXPECT_NE(Text(language, id), Text(0, id)) << kFiles[language] << " id " << id;
    }
  }
}

TEST(LanguageFiles, GermanFileHoldsTheShellCaptionsOfEveryLanguage) {
  // One base per language from German on, hence the index language - 1. Chinese, language 11, has
  // base 1850, so its offset 11 is id 1861.
  const int bases[] = {50, 650, 750, 850, 950, 1050, 1150, 1350, 1650, 1750, 1850};
  const std::set<int> offsets{1, 2, 3, 11, 8, 6, 9, 29, 14, 16, 17, 24, 25, 40, 41};
  // The common offsets with 5 and 12 added.
  const std::set<int> chineseOffsets{1, 2, 3, 11, 8, 5, 12, 6, 9, 29, 14, 16, 17, 24, 25, 40, 41};
  for (int language = 1; language <= 11; ++language) {
    const int base = bases[language - 1];
    for (int offset : language == 11 ? chineseOffsets : offsets) {
      SCOPED_TRACE(std::string(kFiles[language]) + " id " + std::to_string(base + offset));
      // The first argument stays 1 for every language: all these captions are looked up in the
      // German file, and only the id tells the languages apart.
      const std::u16string caption = Text(1, base + offset);
      EXPECT_NE(caption, u"");
      // Captions, titles and the box title fill 20-character fields, the box text 128.
      EXPECT_LE(caption.size(), offset == 41 ? 127u : 19u);
    }
  }
}

TEST(LanguageFiles, ShellIdsMeanTheCellsTheShellShowsThemOn) {
  // Cell 7 (Photo) and cell 8 (Text): simplified Chinese reads 1861 and 1858, German 79 and 64.
  EXPECT_EQ(Text(1, 1861), u"照片");
  EXPECT_EQ(Text(1, 1858), u"文本");
  // With base 50 these are offsets 29 and 14, while the Chinese ids above are offsets 11 and 8
  // from 1850. The same cell therefore does not use the same offset in every language.
  EXPECT_EQ(Text(1, 79), u"Fotos");
  EXPECT_EQ(Text(1, 64), u"Texte");
  // The settings page title shares the id of the settings cell.
  EXPECT_EQ(Text(1, 56), u"Einstellungen");
  // Here both languages use offset 6: 50 + 6 and 1850 + 6.
  EXPECT_EQ(Text(1, 1856), u"设置");
}

TEST(LanguageFiles, LanguageNamesStandAtTheIdsTheAppletShowsThem) {
  // These ids are not the positions in kFiles and have gaps: simplified Chinese is 15 here but 11
  // there.
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15}) {
    EXPECT_NE(Text("language_Unicode.txt", id), u"") << id;
  }
  EXPECT_EQ(Text("language_Unicode.txt", 1), u"English");
  EXPECT_EQ(Text("language_Unicode.txt", 15), u"简体中文");
}

}  // namespace
}  // namespace image::test
