/*
 * Builds one UTF-16 text file per language index from the applet table, and one more with the
 * language names. Lines are gathered as pairs of id and text in table order and sorted only when
 * encoded. The shell captions of languages 1 to 11 all go into a single one of these files, told
 * apart by their ids.
 */
#include "content/language_files.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/device_paths.h"
#include "content/language_tables.h"
#include "content/utf16_text.h"

namespace image {

namespace {

using Lines = std::vector<std::pair<int, std::u16string_view>>;

// "id=text" lines, each ended by CR LF, in id order.
Bytes Encode(Lines lines) {
  // Lines that share an id are all kept, in no guaranteed order, since std::sort is not stable.
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::u16string text;
  for (const auto& [id, line] : lines) {
    text += Widen(std::to_string(id));
    text += u"=";
    text += line;
    text += u"\r\n";
  }
  return Utf16leWithBom(text);
}

void AddShellTexts(Lines& lines) {
  for (int language = 1; language < kLanguageCount; ++language) {
    const auto offsets = language == 11 ? kChineseShellOffsets : kShellOffsets;
    const auto texts = ShellTexts(language);
    for (const ShellTextId& entry : offsets) {
      // Language 2 has base 650, so an offset of 3 would give id 653.
      lines.emplace_back(kShellIdBase[language] + entry.offset,
                         texts[static_cast<int>(entry.text)]);
    }
  }
}

}  // namespace

void AddLanguageFiles(ImageFiles& files) {
  for (int language = 0; language < kLanguageCount; ++language) {
    Lines lines;
    for (const AppletText& row : kAppletTexts) lines.emplace_back(row.id, row.text[language]);
    if (language == kShellCaptionFileLanguage) AddShellTexts(lines);
    files[std::string(kConfigFolder) + kLanguageFileNames[language]].bytes = Encode(lines);
  }
  Lines names;
  for (const LanguageName& name : kLanguageNames) names.emplace_back(name.id, name.name);
  files[std::string(kConfigFolder) + kLanguageNamesFile].bytes = Encode(names);
}

}  // namespace image
