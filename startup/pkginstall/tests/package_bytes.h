// Update packages written by hand, byte by byte, for the tests, the fuzz target's seeds and the
// benchmark.
#pragma once

#include <cstdio>
#include <string>

namespace pkgtest {

inline void PutWide(std::string& out, const std::u16string& text) {
  for (char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
}

inline std::string Header(const std::u16string& magic = u"QUELMORA_APPUPDATE") {
  std::string out;
  PutWide(out, magic);
  return out;
}

// An entry with its length field as given (8 characters are written, cut or padded with "0").
inline std::string EntryWithField(const std::u16string& name, bool folder, std::u16string field,
                                  const std::string& data = {}) {
  std::string out;
  out += static_cast<char>(name.size());
  out += static_cast<char>(folder ? 1 : 0);
  PutWide(out, name);
  field.resize(8, u'0');
  PutWide(out, field);
  return out + data;
}

inline std::u16string HexField(unsigned long value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08lX", value);
  return std::u16string(digits, digits + 8);
}

inline std::string File(const std::u16string& name, const std::string& data) {
  return EntryWithField(name, false, HexField(data.size()), data);
}

inline std::string Folder(const std::u16string& name) { return EntryWithField(name, true, u"00000000"); }

}  // namespace pkgtest
