/*
 * Turns INI text into a flat map of strings and answers typed lookups from it. Load reads the
 * whole file and hands it to Parse, which goes line by line and skips what it cannot use without
 * reporting it. The typed getters go through the Get that returns an optional, so they share the
 * key form KeyOf builds. The result keeps no link to the file: a later change shows only after
 * another Load.
 */
#include "base/services_settings.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "protocol/paths.h"

namespace devsim {
namespace {

// Text of nothing but blanks gives an empty string. Carriage returns count as blanks, so files
// with CRLF line ends read the same.
std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n";
  const auto first = s.find_first_not_of(ws);
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(ws);
  return s.substr(first, last - first + 1);
}

// Changes ASCII letters only, whatever the host's locale; other bytes, UTF-8 sequences included,
// stay as they are.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The newline keeps the two names apart: getline has split the text at newlines, so no parsed name
// holds one, and "ab" + "c" cannot meet "a" + "bc".
std::string KeyOf(const std::string& section, const std::string& key) {
  return Lower(section) + "\n" + Lower(key);
}

}  // namespace

ServicesSettings ServicesSettings::Load(const std::string& root) {
  std::ifstream in(paths::Services(root), std::ios::binary);
  if (!in) return ServicesSettings{};
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

ServicesSettings ServicesSettings::Parse(const std::string& text) {
  ServicesSettings settings;
  // Keys before the first section header, or under a broken one, belong to no section.
  const std::string kNoSection = "\n";
  // No trimmed header can equal this marker, not even "[]", which opens a section with an empty
  // name.
  std::string section = kNoSection;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      const auto close = line.find(']');
      section = close == std::string::npos ? kNoSection : Trim(line.substr(1, close - 1));
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos || section == kNoSection) continue;
    std::string key = Trim(line.substr(0, eq));
    std::string value = line.substr(eq + 1);
    // A trailing comment after the value.
    const auto comment = value.find_first_of(";#");
    if (comment != std::string::npos) value = value.substr(0, comment);
    if (key.empty()) continue;
    // A repeated key overwrites the earlier value, so the last one in the file counts. An empty
    // value is stored too, and Get then returns "" rather than nothing.
    settings.values_[KeyOf(section, key)] = Trim(value);
  }
  return settings;
}

std::optional<std::string> ServicesSettings::Get(const std::string& section,
                                                 const std::string& key) const {
  const auto it = values_.find(KeyOf(section, key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string ServicesSettings::Get(const std::string& section, const std::string& key,
                                  const std::string& fallback) const {
  return Get(section, key).value_or(fallback);
}

long ServicesSettings::GetInt(const std::string& section, const std::string& key,
                              long fallback) const {
  const auto value = Get(section, key);
  // strtol would accept an empty string as 0 with `end` on the terminator, so it is caught here.
  if (!value || value->empty()) return fallback;
  errno = 0;
  char* end = nullptr;
  // Base 0 reads the prefix: "0x20" is 32 and "010" is 8.
  const long n = std::strtol(value->c_str(), &end, 0);
  if (errno != 0 || *end != '\0') return fallback;
  return n;
}

bool ServicesSettings::GetBool(const std::string& section, const std::string& key,
                               bool fallback) const {
  const auto value = Get(section, key);
  if (!value) return fallback;
  const std::string v = Lower(*value);
  if (v == "1" || v == "yes" || v == "true" || v == "on") return true;
  if (v == "0" || v == "no" || v == "false" || v == "off") return false;
  return fallback;
}

bool ServicesSettings::Is(const std::string& section, const std::string& key,
                          const std::string& word) const {
  const auto value = Get(section, key);
  return value && Lower(*value) == Lower(word);
}

}  // namespace devsim
