// For tests: collects what the program writes to its debug output (OutputDebugStringW,
// NKDbgPrintfW) while the object lives; the output still goes to standard error too.
#pragma once

#include <string>

namespace ce::testing {

class DebugCapture {
 public:
  DebugCapture();
  ~DebugCapture();
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;
  const std::string& text() const;
};

}  // namespace ce::testing
