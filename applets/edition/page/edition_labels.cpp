/*
 * Turns the stored language number into the page's texts and then has the page's values filled in.
 * The number comes from the parameter store, while the registry key is merely created and seeded
 * when absent. English texts are literals; other languages go through g_langText, which must be
 * loaded before its numbered texts are fetched.
 */
#include "page/edition_labels.h"

#include <ce/registry.h>
#include <shared/languages.h>
#include <shared/param_store.h>

#include "page/device_id.h"
#include "page/edition_dlg.h"
#include "page/version_file.h"

LangText g_langText;
CString g_strResetCaption;

namespace {

constexpr int kTextProductLabel = 481;
constexpr int kTextVersionLabel = 482;
constexpr int kTextSerialLabel = 483;
constexpr int kTextResetCaption = 486;
constexpr int kTextTitle = 49;

}  // namespace

int GetLanguageIndex() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  WCHAR noClass[] = u"";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\LanguageReg", 0, noClass, 0, 0, nullptr, &key,
                      &disposition) == ERROR_SUCCESS) {
    // The mirror holds the number's 4 raw bytes under the string type, as every program writes it.
    const DWORD english = LANGUAGE_ENGLISH;
    // An existing mirror is left as it stands, even if it disagrees with PARAM_LANGUAGE, which
    // alone decides the result.
    if (disposition == REG_CREATED_NEW_KEY) {
      RegSetValueExW(key, u"Language", 0, REG_SZ, reinterpret_cast<const BYTE*>(&english), sizeof english);
    }
    RegCloseKey(key);
  }
  DWORD language = 0;
  DWORD length = 0;
  if (!ReadParam(PARAM_LANGUAGE, &language, sizeof language, &length)) return LANGUAGE_ENGLISH;
  return static_cast<int>(language);
}

void LoadEditionLabels(CEditionDlg& page) {
  const int language = GetLanguageIndex();
  if (language == LANGUAGE_ENGLISH) {
    page.m_strProductLabel = u"Product ID:";
    page.m_strVersionLabel = u"System Version:";
    page.m_strSerialLabel = u"Serial NO:";
    g_strResetCaption = u" Reset  Default";
    page.m_strTitle = u"System";
  } else if (language > LANGUAGE_ENGLISH && language < LANGUAGE_COUNT) {
    // The range check bounds the table index. A stored number outside it, or one that turns
    // negative in the cast to int, matches neither branch and leaves the texts as they were.
    g_langText.Load(LanguageFiles[language]);
    page.m_strProductLabel = g_langText.Get(kTextProductLabel);
    page.m_strVersionLabel = g_langText.Get(kTextVersionLabel);
    page.m_strSerialLabel = g_langText.Get(kTextSerialLabel);
    g_strResetCaption = g_langText.Get(kTextResetCaption);
    page.m_strTitle = g_langText.Get(kTextTitle);
  }
  // Builds the serial value from m_szSerialText as it stands here, before the call below.
  ReadEditionFile(page);
  // Asked again as the page has always done; nothing uses the second answer.
  ExtractSerialNumber(page);
}
