/*
 * Turns numbers, byte blocks and UTF-16 names into short ASCII text, so that a value sent by a
 * program adds a bounded amount to a journal line.
 */
#include "devices/journal_text.h"

#include <cstdio>

namespace devsim::server::devices {

std::string Hex32(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
  constexpr std::size_t kShown = 64;
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && i < kShown; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
    if (i) text += ' ';
    text += hex;
  }
  // The count is the full size, not the remainder: 100 bytes show 64, then "... (100 bytes)".
  if (bytes.size() > kShown) text += " ... (" + std::to_string(bytes.size()) + " bytes)";
  return text;
}

std::string Printable(std::u16string_view text) {
  constexpr std::size_t kLongest = 64;
  std::string out;
  for (char16_t c : text.substr(0, kLongest)) out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  return out;
}

}  // namespace devsim::server::devices
