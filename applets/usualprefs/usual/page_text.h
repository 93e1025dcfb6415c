// The page's texts: the labels, the key-click level and the language name, all from the
// language files.
#pragma once

#include <ce/base.h>
#include <ce/gdi.h>

// languageState (1..12) -> the language's name id in "\NandFlash\config\language_Unicode.txt".
extern const int LanguageNameIds[13];

// The key-click text is held in this many characters, terminator included; a longer text is
// cut to fit.
constexpr int KEY_CLICK_TEXT_UNITS = 256;
constexpr int TEXT_KEY_CLICK_LOW = 114;
constexpr int TEXT_KEY_CLICK_HIGH = 113;

// Bold "Arial" of the labels' height, left-aligned and centred vertically.
void DrawTextLeft(HDC dc, const RECT& rect, LPCWSTR text, COLORREF colour);
// Bold "Arial" of the value texts' height, centred.
void DrawTextCentered(HDC dc, const RECT& rect, LPCWSTR text, COLORREF colour);

// The text of the current key-click level; empty for any other level.
void KeyClickText(WCHAR (&out)[KEY_CLICK_TEXT_UNITS]);
// The name of the language the page shows; empty without one.
LPCWSTR LanguageName();

// Redraw one value text straight onto the window, over its erased rectangle.
void DrawKeyClickText(HWND window);
void DrawLanguageName(HWND window);
