// The page's texts by language: the title, the three row labels and the reset button's
// caption, English built in, the other languages from their language files.
#pragma once

#include <classlib/afx.h>
#include <shared/lang_text.h>

class CEditionDlg;

extern LangText g_langText;
extern CString g_strResetCaption;

// PARAM_LANGUAGE, 0 when it cannot be read; a language mirror the call has to create holds 0.
int GetLanguageIndex();

// The texts of the current language, then the version file and the device ID's serial number.
void LoadEditionLabels(CEditionDlg& page);
