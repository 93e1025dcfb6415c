/*
 * Checks where a cell's caption is placed and which text and character set a language selects.
 * Each test writes skin rectangles into the shared CellTable, or reads its caption columns, and
 * compares them with what the layout functions return. The fixture puts the tables back
 * afterwards.
 */
#include "shell/caption_layout.h"

#include "shell_tables_fixture.h"

namespace {

using CaptionLayoutTest = ShellTablesTest;

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

TEST_F(CaptionLayoutTest, CaptionSitsBelowTheCellAndWiderThanIt) {
  // The caption reaches 20 further out on both sides and lies 65 lower: 100 - 20 = 80, 200 + 20 =
  // 220, 50 + 65 = 115 and 130 + 65 = 195.
  CellTable[0].rect = RECT{100, 50, 200, 130};
  RECT r = CellCaptionRect(0);
  // Drawn 20 lower still, the text is centred in 80, 135, 220, 195.
  ExpectRect(r, 80, 115, 220, 195);
  EXPECT_EQ(r.top + CAPTION_TOP_OFFSET, 135);
}

TEST_F(CaptionLayoutTest, AssistantAndDisplayCaptionsLieAboveTheWindow) {
  // These two cells ignore their skin rectangle: the left edge is -20, not 100 - 20 = 80, and the
  // bottom ends above the drawn top.
  for (int cell : {3, 11}) {
    CellTable[cell].rect = RECT{100, 50, 200, 130};
    RECT r = CellCaptionRect(cell);
    EXPECT_LT(r.bottom, r.top + CAPTION_TOP_OFFSET) << cell;
    EXPECT_LE(r.top + CAPTION_TOP_OFFSET, 0) << cell;
    EXPECT_EQ(r.left, -20);
  }
}

TEST_F(CaptionLayoutTest, ExtremeSkinRectanglesAreHeldToTheLongRange) {
  // Taking 20 from INT32_MIN or adding 65 to INT32_MAX - 10 would overflow a LONG, so each edge is
  // clamped by itself.
  CellTable[0].rect = RECT{INT32_MIN, INT32_MAX - 10, INT32_MAX, INT32_MAX};
  ExpectRect(CellCaptionRect(0), INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX);
  CellTable[0].rect = RECT{INT32_MIN + 5, INT32_MIN, INT32_MAX - 5, INT32_MIN + 1};
  ExpectRect(CellCaptionRect(0), INT32_MIN, INT32_MIN + 65, INT32_MAX, INT32_MIN + 66);
}

TEST_F(CaptionLayoutTest, LanguagePicksColumnAndCharacterSet) {
  struct Case {
    int language;
    bool drawn;
    BYTE charset;
    const WCHAR* caption;
  } cases[] = {
      {0, true, CHARSET_ANSI, CellTable[1].captionEn},
      {1, true, CHARSET_ANSI, CellTable[1].captionAlt},
      {9, true, CHARSET_ANSI, CellTable[1].captionAlt},
      {10, true, CHARSET_GB2312, CellTable[1].captionAlt},
      {11, true, CHARSET_GB2312, CellTable[1].captionAlt},
      {12, false, 0, nullptr},
      {-1, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    // A value no case expects, so a drawn language passes only if the character set was written.
    BYTE charset = 0xEE;
    EXPECT_EQ(LanguageCharset(c.language, &charset), c.drawn) << c.language;
    if (c.drawn) {
      EXPECT_EQ(charset, c.charset) << c.language;
    }
    EXPECT_EQ(CellCaptionText(1, c.language), c.caption) << c.language;
  }
  EXPECT_EQ(PageTitleText(0, 0), PageTable[0].titleEn);
  EXPECT_EQ(PageTitleText(1, 11), PageTable[1].titleAlt);
  EXPECT_EQ(PageTitleText(0, 12), nullptr);
}

}  // namespace
