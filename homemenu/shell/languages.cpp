#include "shell/languages.h"

#include <ce/registry.h>
#include <shared/lang_text.h>
#include <shared/param_store.h>

#include "shell/caption_offsets.h"

namespace {

constexpr LPCWSTR kLanguageKey = u"RoRirovove\\LanguageReg";
constexpr LPCWSTR kLanguageValue = u"Language";
// Every language's texts are in this one file, each in its own id range.
constexpr LPCWSTR kCaptionFile = u"\\NandFlash\\config\\German_Unicode.txt";
// What the mirror says when the shell has to create it.
constexpr int kMirrorDefault = LANGUAGE_CHINESE;
constexpr int kUnreadableLanguage = LANGUAGE_CHINESE;

// The mirror holds the number's 4 raw bytes under the string type, as every program writes it.
void SetMirror(HKEY key, int language) {
  const auto value = static_cast<DWORD>(language);
  RegSetValueExW(key, kLanguageValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

HKEY OpenMirror(DWORD* disposition) {
  HKEY key = nullptr;
  WCHAR noClass[] = u"";
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kLanguageKey, 0, noClass, 0, 0, nullptr, &key, disposition) !=
      ERROR_SUCCESS) {
    return nullptr;
  }
  return key;
}

}  // namespace

int GetLanguageIndex() {
  DWORD disposition = 0;
  if (HKEY key = OpenMirror(&disposition)) {
    if (disposition == REG_CREATED_NEW_KEY) SetMirror(key, kMirrorDefault);
    RegCloseKey(key);
  }
  DWORD language = 0;
  DWORD length = 0;
  if (!ReadParam(PARAM_LANGUAGE, &language, sizeof language, &length)) return kUnreadableLanguage;
  return static_cast<int>(language);
}

void SaveLanguage(int language) {
  DWORD disposition = 0;
  if (HKEY key = OpenMirror(&disposition)) {
    SetMirror(key, language);
    RegCloseKey(key);
  }
  const auto value = static_cast<DWORD>(language);
  WriteParam(PARAM_LANGUAGE, &value, sizeof value);
}

void LoadLanguageCaptions(int language) {
  LangText texts;
  texts.Load(kCaptionFile);
  ApplyLanguageTexts(language, [&texts](int id) { return texts.Get(id); });
}
