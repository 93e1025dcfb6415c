// Where a caption goes and which text and character set it is drawn with.
#pragma once

#include <ce/base.h>

constexpr BYTE CHARSET_ANSI = 0;
constexpr BYTE CHARSET_GB2312 = 134;
constexpr int CAPTION_TOP_OFFSET = 20;

// The rectangle handed to the caption drawing for a cell: widened by 20 on both sides and
// 65 pixels below the cell. Cells 3 and 11 show no caption: theirs lies above the window.
RECT CellCaptionRect(int cell);

// False for a language outside 0 to 11, which draws no text.
bool LanguageCharset(int language, BYTE* charset);

// The caption of a cell in a language: the English column for 0, the other column for 1 to
// 11; NULL for any other language.
const WCHAR* CellCaptionText(int cell, int language);
const WCHAR* PageTitleText(int page, int language);
