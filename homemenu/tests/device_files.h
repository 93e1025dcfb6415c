// Files of a test device root: UTF-16LE text behind a byte-order mark, as the device keeps it.
#pragma once

#include <string>
#include <string_view>

#include "ce_testing/temp_device_root.h"

inline std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}
