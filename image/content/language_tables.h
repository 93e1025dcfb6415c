// The interface texts of every language, as tables.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace image {

inline constexpr int kLanguageCount = 12;  // LanguageIndex 0 English ... 11 simplified Chinese

// Language file names in the config folder, by language index.
inline constexpr const char* kLanguageFileNames[kLanguageCount] = {
    "English_Unicode.txt",  "German_Unicode.txt",  "French_Unicode.txt",
    "Spanish_Unicode.txt",  "Russian_Unicode.txt", "Italian_Unicode.txt",
    "Portuguese_Unicode.txt", "Dutch_Unicode.txt", "Turkish_Unicode.txt",
    "Japanese_Unicode.txt", "TChinese_Unicode.txt", "Chinese_Unicode.txt",
};
inline constexpr const char* kLanguageNamesFile = "language_Unicode.txt";
// The shell reads the captions of every language but English from this one file.
inline constexpr int kShellCaptionFileLanguage = 1;

// What a shell text is for; the shell finds each by a language's id base plus an offset.
enum class ShellText {
  Navigation, Music, Video, Assistant, Game, Settings, NaviSetting, Photo, Text, Back,
  UsualSetup, Display, MainMenu, Tips, GuardMessage, System, Calibrate, Skin,
  Count
};
inline constexpr int kShellTextCount = static_cast<int>(ShellText::Count);

struct ShellTextId {
  int offset;
  ShellText text;
};

// Id base of each language 1 to 11 (index 0 unused: English is built into the shell).
inline constexpr int kShellIdBase[kLanguageCount] = {0,   50,   650,  750,  850,  950,
                                                     1050, 1150, 1350, 1650, 1750, 1850};
// The offsets the shell reads and what it shows them as: one table for languages 1 to 10,
// another for simplified Chinese.
extern const std::span<const ShellTextId> kShellOffsets;
extern const std::span<const ShellTextId> kChineseShellOffsets;

// Shell texts of language 1 to 11 in the order of ShellText.
std::span<const std::u16string_view, kShellTextCount> ShellTexts(int language);

// The applets' texts: one row per text id, one column per language index.
struct AppletText {
  int id;
  std::array<std::u16string_view, kLanguageCount> text;
};
extern const std::span<const AppletText> kAppletTexts;

struct LanguageName {
  int id;
  std::u16string_view name;
};
extern const std::span<const LanguageName> kLanguageNames;

}  // namespace image
