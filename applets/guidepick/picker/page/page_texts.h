// The page's texts: English built in, the other languages from their language files, and the
// language index as this program reads it.
#pragma once

#include <classlib/afx.h>
#include <shared/lang_text.h>

// The navigator path shown on the page and saved by the back button.
extern CString g_strNaviPath;
// The title last drawn by the page; the browser shows it as its own.
extern CString g_strPageTitle;
// Loaded by the first paint in a language other than English; its texts stay for the
// program's life.
extern LangText g_langText;

struct PageTexts {
  CString pathLabel;
  CString autoRunLabel;
  CString thirdLabel;
  CString title;
};

// PARAM_LANGUAGE; 2 when it cannot be read. A language mirror key that has to be made gets
// "Language" 1.
int GetLanguageIndex();

// The texts of a language (loading its file into g_langText for 1 to 11); all empty for an
// index outside 0 to 11.
PageTexts PageTextsFor(int language);
