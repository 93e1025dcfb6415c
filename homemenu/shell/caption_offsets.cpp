/*
 * Fills the tables' non-English texts for a chosen language. Each language has a base string id,
 * and each row of an offset table adds its offset to that base and names the text to overwrite.
 * Only one set of non-English texts is held at a time, so applying a language replaces the
 * previous one's.
 */
#include "shell/caption_offsets.h"

#include "shell/cell_table.h"
#include "shell/guard_texts.h"
#include "shell/page_table.h"
#include "shell/text_copy.h"

namespace {

using K = CaptionTargetKind;

// Indexed by language - 1, so the order must follow the language numbers: language 1 starts at 50
// and language 11 at 1850.
constexpr int kIdBases[] = {50, 650, 750, 850, 950, 1050, 1150, 1350, 1650, 1750, 1850};

}  // namespace

// For language 1 the row {11, CellCaption, 3} puts string 50 + 11 = 61 into cell 3. Offset 6
// serves both cell 5 and page 1. Cell 6 has no row, so its text stays as it was.
const CaptionOffset CaptionOffsets[16] = {
    {1, K::CellCaption, 0},   {2, K::CellCaption, 1},   {3, K::CellCaption, 2},
    {11, K::CellCaption, 3},  {8, K::CellCaption, 4},   {6, K::CellCaption, 5},
    {9, K::CellCaption, 12},  {29, K::CellCaption, 7},  {14, K::CellCaption, 8},
    {16, K::CellCaption, 9},  {17, K::CellCaption, 10}, {24, K::CellCaption, 11},
    {25, K::PageTitle, 0},    {6, K::PageTitle, 1},     {40, K::GuardTitle, 0},
    {41, K::GuardMessage, 0},
};

// The same offsets can mean other cells here: 11 goes to cell 7 instead of 3. Cells 6 and 9 have
// no row.
const CaptionOffset ChineseCaptionOffsets[18] = {
    {1, K::CellCaption, 0},   {2, K::CellCaption, 1},   {3, K::CellCaption, 2},
    {11, K::CellCaption, 7},  {8, K::CellCaption, 8},   {5, K::CellCaption, 3},
    {12, K::CellCaption, 4},  {6, K::CellCaption, 5},   {9, K::CellCaption, 15},
    {29, K::CellCaption, 10}, {14, K::CellCaption, 11}, {16, K::CellCaption, 12},
    {17, K::CellCaption, 13}, {24, K::CellCaption, 14}, {25, K::PageTitle, 0},
    {6, K::PageTitle, 1},     {40, K::GuardTitle, 0},   {41, K::GuardMessage, 0},
};

int LanguageIdBase(int language) {
  if (language < 1 || language > LANGUAGE_CHINESE) return -1;
  return kIdBases[language - 1];
}

std::span<const CaptionOffset> CaptionOffsetsFor(int language) {
  if (language == LANGUAGE_CHINESE) return ChineseCaptionOffsets;
  if (language >= 1 && language < LANGUAGE_CHINESE) return CaptionOffsets;
  return {};
}

void ApplyLanguageTexts(int language, const std::function<const WCHAR*(int id)>& lookup) {
  const int base = LanguageIdBase(language);
  // For English or an unknown language the base is -1, but the span is empty too, so nothing is
  // looked up and the texts stay unchanged.
  for (const CaptionOffset& row : CaptionOffsetsFor(language)) {
    const WCHAR* text = lookup(base + row.offset);
    switch (row.kind) {
      case K::CellCaption:
        CopyTextCut(CellTable[row.index].captionAlt, CAPTION_UNITS, text);
        break;
      case K::PageTitle:
        CopyTextCut(PageTable[row.index].titleAlt, CAPTION_UNITS, text);
        break;
      case K::GuardTitle:
        CopyTextCut(GuardTitle, GUARD_TITLE_UNITS, text);
        break;
      case K::GuardMessage:
        CopyTextCut(GuardMessage, GUARD_MESSAGE_UNITS, text);
        break;
    }
  }
}
