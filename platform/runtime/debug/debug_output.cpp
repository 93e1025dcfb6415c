#include "debug/debug_output.h"

#include <ce/base.h>
#include <ce/wstr.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/utf.h"

namespace ce::debug {
namespace {
Sink g_sink = nullptr;
}

void SetJournalSink(Sink sink) { g_sink = sink; }

void Write(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
  if (g_sink) g_sink(utf8);
}

}  // namespace ce::debug

void OutputDebugStringW(LPCWSTR text) { ce::debug::Write(ce::ToUtf8(text)); }

void NKDbgPrintfW(LPCWSTR format, ...) {
  WCHAR buffer[1024];
  va_list args;
  va_start(args, format);
  wvsprintfW(buffer, format, args);
  va_end(args);
  OutputDebugStringW(buffer);
}
