// Caption and text of the box that refuses a cell while the navigator runs.
#pragma once

#include <ce/base.h>

constexpr int GUARD_TITLE_UNITS = 20;
constexpr int GUARD_MESSAGE_UNITS = 128;

extern const WCHAR kGuardTitleEnglish[];
extern const WCHAR kGuardMessageEnglish[];

// The texts of the language loaded last; English at start.
extern WCHAR GuardTitle[GUARD_TITLE_UNITS];
extern WCHAR GuardMessage[GUARD_MESSAGE_UNITS];

// Undoes an earlier language load.
void RestoreEnglishGuardTexts();
