#include "shell/caption_offsets.h"

#include <string>
#include <vector>

#include "shell_tables_fixture.h"

namespace {

std::u16string IdText(int id) {
  std::u16string s = u"#";
  for (char c : std::to_string(id)) s += static_cast<WCHAR>(c);
  return s;
}

// Answers every id with "#<id>" through one shared buffer, as the language file does.
class IdTexts {
 public:
  // The pointer holds only until the next call, which overwrites the buffer. Code under test that
  // gathered pointers before copying would find wrong texts in its targets.
  const WCHAR* operator()(int id) {
    ids.push_back(id);
    buffer_ = IdText(id);
    return buffer_.c_str();
  }
  std::vector<int> ids;

 private:
  std::u16string buffer_;
};

class CaptionOffsetsTest : public ShellTablesTest {
 protected:
  std::vector<int> Apply(int language) {
    IdTexts texts;
    // The lambda refers to the local object, so the ids are recorded there even if the callable
    // itself is copied on the way.
    ApplyLanguageTexts(language, [&](int id) { return texts(id); });
    return texts.ids;
  }
};

TEST_F(CaptionOffsetsTest, GermanAndChineseMapOffsetsToDifferentCells) {
  Apply(1);
  // With base 50 for language 1, cell 7 has offset 29 and reads 79. With base 1850 for language 11
  // the same cell has offset 11 and reads 1861.
  EXPECT_EQ(std::u16string(CellTable[7].captionAlt), IdText(79));
  EXPECT_EQ(std::u16string(CellTable[8].captionAlt), IdText(64));
  EXPECT_EQ(std::u16string(CellTable[12].captionAlt), IdText(59));
  EXPECT_EQ(std::u16string(PageTable[0].titleAlt), IdText(75));
  EXPECT_EQ(std::u16string(PageTable[1].titleAlt), IdText(56));
  EXPECT_EQ(std::u16string(GuardTitle), IdText(90));
  EXPECT_EQ(std::u16string(GuardMessage), IdText(91));

  Apply(11);
  EXPECT_EQ(std::u16string(CellTable[7].captionAlt), IdText(1861));
  EXPECT_EQ(std::u16string(CellTable[8].captionAlt), IdText(1858));
  EXPECT_EQ(std::u16string(CellTable[3].captionAlt), IdText(1855));
  EXPECT_EQ(std::u16string(CellTable[15].captionAlt), IdText(1859));
  EXPECT_EQ(std::u16string(GuardMessage), IdText(1891));
}

TEST_F(CaptionOffsetsTest, FieldsOutsideALanguagesTableKeepTheirText) {
  Apply(1);
  EXPECT_EQ(std::u16string(CellTable[13].captionAlt), u"校準");
  EXPECT_EQ(std::u16string(CellTable[14].captionAlt), u"皮膚");
  EXPECT_EQ(std::u16string(CellTable[15].captionAlt), u"繫統");
  // Chinese leaves cell 9 with what German put there.
  Apply(11);
  EXPECT_EQ(std::u16string(CellTable[9].captionAlt), IdText(66));
  // Cells without a row keep the English column untouched.
  EXPECT_EQ(std::u16string(CellTable[0].captionEn), u"Navigation");
}

TEST_F(CaptionOffsetsTest, EveryLanguageReadsItsOwnIdRange) {
  // Indexed by language - 1. The bases lie at least 100 apart and offsets run from 1 to 41, so the
  // ranges checked below cannot overlap.
  const int bases[] = {50, 650, 750, 850, 950, 1050, 1150, 1350, 1650, 1750, 1850};
  for (int language = 1; language <= 11; ++language) {
    std::vector<int> ids = Apply(language);
    ASSERT_EQ(ids.size(), language == 11 ? 18u : 16u) << language;
    for (int id : ids) {
      EXPECT_GT(id, bases[language - 1]) << language;
      EXPECT_LE(id, bases[language - 1] + 41) << language;
    }
    EXPECT_EQ(std::u16string(CellTable[0].captionAlt), IdText(bases[language - 1] + 1));
  }
}

TEST_F(CaptionOffsetsTest, OtherLanguagesReadNothing) {
  for (int language : {0, 12, -1, 1250}) {
    EXPECT_TRUE(Apply(language).empty()) << language;
  }
  // Still the text the table starts with, which also relies on the fixture having undone the other
  // tests' changes.
  EXPECT_EQ(std::u16string(CellTable[0].captionAlt), u"導航");
}

TEST_F(CaptionOffsetsTest, LongTextsAreCutToTheirField) {
  const std::u16string longText(400, u'x');
  ApplyLanguageTexts(1, [&](int) { return longText.c_str(); });
  // A field of 20 units keeps 19 characters and the terminator; the message field of 128 units
  // keeps 127.
  EXPECT_EQ(std::u16string(CellTable[0].captionAlt), std::u16string(19, u'x'));
  EXPECT_EQ(std::u16string(PageTable[1].titleAlt), std::u16string(19, u'x'));
  EXPECT_EQ(std::u16string(GuardTitle), std::u16string(19, u'x'));
  EXPECT_EQ(std::u16string(GuardMessage), std::u16string(127, u'x'));
  // The fields behind the cut ones are untouched.
  EXPECT_EQ(std::u16string(CellTable[0].captionZh), u"导航");
}

TEST_F(CaptionOffsetsTest, MissingTextsEmptyTheirTargets) {
  ApplyLanguageTexts(11, [](int) { return u""; });
  EXPECT_EQ(CellTable[14].captionAlt[0], 0);
  EXPECT_EQ(PageTable[0].titleAlt[0], 0);
  EXPECT_EQ(GuardTitle[0], 0);
  // The guard texts have no separate English column, so applying a language overwrites them and
  // English has to be put back explicitly.
  RestoreEnglishGuardTexts();
  EXPECT_EQ(std::u16string(GuardTitle), u"Tips");
  EXPECT_EQ(std::u16string(GuardMessage),
            u"Your GPS Map are running, If you want to use the other GPS features, close the GPS Map");
}

}  // namespace
