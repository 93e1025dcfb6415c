// Shorthands for the shared library's tests.
#pragma once

#include <string>
#include <string_view>

#include "base/utf.h"
#include "ce_testing/debug_capture.h"
#include "ce_testing/temp_device_root.h"

namespace shared::testing {

// The bytes of a UTF-16LE file: the byte-order mark, then the text.
inline std::string Utf16File(std::u16string_view text, bool with_mark = true) {
  std::string bytes = with_mark ? std::string("\xFF\xFE") : std::string();
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

using ce::testing::DebugCapture;

}  // namespace shared::testing
