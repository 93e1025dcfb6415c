#include "page/page_texts.h"

#include <ce/registry.h>
#include <shared/languages.h>
#include <shared/param_store.h>

CString g_strNaviPath;
CString g_strPageTitle;
LangText g_langText;

namespace {

// This program's own defaults, which differ from the other programs'.
constexpr DWORD kLanguageOfNewKey = 1;
constexpr int kLanguageUnreadable = 2;

constexpr int kTextPathLabel = 4;
constexpr int kTextAutoRunLabel = 5;
constexpr int kTextTitle = 6;
constexpr int kTextThirdLabel = 7;

}  // namespace

int GetLanguageIndex() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\LanguageReg", 0, u"", 0, 0, nullptr, &key, &disposition) ==
      ERROR_SUCCESS) {
    // The mirror holds the number's 4 raw bytes under the string type, as every program writes it.
    if (disposition == REG_CREATED_NEW_KEY) {
      RegSetValueExW(key, u"Language", 0, REG_SZ, reinterpret_cast<const BYTE*>(&kLanguageOfNewKey),
                     sizeof kLanguageOfNewKey);
    }
    RegCloseKey(key);
  }
  DWORD language = 0;
  DWORD length = 0;
  if (!ReadParam(PARAM_LANGUAGE, &language, sizeof language, &length)) return kLanguageUnreadable;
  return static_cast<int>(language);
}

PageTexts PageTextsFor(int language) {
  PageTexts texts;
  if (language == LANGUAGE_ENGLISH) {
    texts.pathLabel = u"Navigator application path:";
    texts.autoRunLabel = u"Auto run navigator application";
    texts.title = u"NaviSetting";
  } else if (language > LANGUAGE_ENGLISH && language < LANGUAGE_COUNT) {
    g_langText.Load(LanguageFiles[language]);
    // Each text is copied out before the next lookup: Get answers in one shared buffer.
    texts.pathLabel = g_langText.Get(kTextPathLabel);
    texts.autoRunLabel = g_langText.Get(kTextAutoRunLabel);
    texts.thirdLabel = g_langText.Get(kTextThirdLabel);
    texts.title = g_langText.Get(kTextTitle);
  }
  return texts;
}
