// Shorthands for the shared library's tests.
#pragma once

#include <string>
#include <string_view>

#include "base/debug_output.h"
#include "base/utf.h"
#include "file/testing/temp_device_root.h"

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

// Collects what goes to the debug output while it lives.
class DebugCapture {
 public:
  DebugCapture() {
    Text().clear();
    ce::debug::SetJournalSink([](std::string_view line) { Text() += line; });
  }
  ~DebugCapture() { ce::debug::SetJournalSink(nullptr); }
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;
  const std::string& text() const { return Text(); }

 private:
  static std::string& Text() {
    static std::string text;
    return text;
  }
};

}  // namespace shared::testing
