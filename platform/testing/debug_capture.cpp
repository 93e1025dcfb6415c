/*
 * Gathers debug output in one static string through a journal sink. The string is shared by all
 * captures, so constructing another one empties it.
 */
#include "ce_testing/debug_capture.h"

#include <string_view>

#include "debug/debug_output.h"

namespace ce::testing {
namespace {

std::string& Captured() {
  static std::string text;
  return text;
}

}  // namespace

DebugCapture::DebugCapture() {
  Captured().clear();
  ce::debug::SetJournalSink([](std::string_view line) { Captured() += line; });
}

DebugCapture::~DebugCapture() { ce::debug::SetJournalSink(nullptr); }

const std::string& DebugCapture::text() const { return Captured(); }

}  // namespace ce::testing
