/*
 * Checks loading captions from the language file and storing the chosen language. Files go into a
 * temporary device root, and the loaded texts land in the shared tables that the fixture restores.
 * Languages 1 and 11 are read from the same file and differ in the range of ids they use.
 */
#include "shell/languages.h"

#include <shared/param_store.h>

#include <string>

#include "device_files.h"
#include "shell_tables_fixture.h"

namespace {

class LanguagesTest : public ShellTablesTest {
 protected:
  ce::testing::TempDeviceRoot root_;
};

TEST_F(LanguagesTest, CaptionsComeFromTheGermanFileByLanguageRange) {
  root_.Put("NandFlash/config/German_Unicode.txt",
            Utf16File(u"79=Fotos\r\n64=Texte\r\n75=Hauptmenü\r\n90=Hinweis\r\n"
                      u"1861=照片\r\n1858=文本\r\n1875=主界面\r\n"));
  LoadLanguageCaptions(1);
  // Cell 7 reads id 79 for language 1 and id 1861 for language 11, so both texts can stand in one
  // file.
  EXPECT_EQ(std::u16string(CellTable[7].captionAlt), u"Fotos");
  EXPECT_EQ(std::u16string(CellTable[8].captionAlt), u"Texte");
  EXPECT_EQ(std::u16string(PageTable[0].titleAlt), u"Hauptmenü");
  EXPECT_EQ(std::u16string(GuardTitle), u"Hinweis");
  // Ids the file lacks empty their targets.
  EXPECT_EQ(CellTable[0].captionAlt[0], 0);

  LoadLanguageCaptions(11);
  EXPECT_EQ(std::u16string(CellTable[7].captionAlt), u"照片");
  EXPECT_EQ(std::u16string(CellTable[8].captionAlt), u"文本");
  EXPECT_EQ(std::u16string(PageTable[0].titleAlt), u"主界面");
}

TEST_F(LanguagesTest, MissingFileEmptiesEveryTarget) {
  LoadLanguageCaptions(3);
  EXPECT_EQ(CellTable[0].captionAlt[0], 0);
  EXPECT_EQ(PageTable[1].titleAlt[0], 0);
  EXPECT_EQ(GuardMessage[0], 0);
  // Cell 13 has no id in this language's table, so even a missing file leaves its text alone.
  EXPECT_EQ(std::u16string(CellTable[13].captionAlt), u"校準");
}

TEST_F(LanguagesTest, StoredLanguageIsReadUncheckedAndElevenWhenUnreadable) {
  // Creates the folder but no stored language, so the first read has to fall back to 11.
  std::filesystem::create_directories(root_.Host("NandFlash"));
  EXPECT_EQ(GetLanguageIndex(), 11);
  // 13 lies beyond the last language and still comes back as it is, so callers must cope with an
  // index outside 0 to 11.
  for (DWORD stored : {0u, 1u, 11u, 13u}) {
    SaveLanguage(static_cast<int>(stored));
    DWORD value = 99, length = 0;
    ASSERT_TRUE(ReadParam(PARAM_LANGUAGE, &value, 4, &length));
    EXPECT_EQ(value, stored);
    EXPECT_EQ(GetLanguageIndex(), static_cast<int>(stored));
  }
}

}  // namespace
