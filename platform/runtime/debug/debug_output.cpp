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

void OutputDebugStringW(LPCWSTR text) {
  // Converted into a buffer kept between lines, so that a line costs no allocation; a line
  // written while one is under way (from the journal's own road) takes one of its own.
  thread_local std::string line;
  thread_local bool busy = false;
  const std::u16string_view wide = text ? std::u16string_view(text) : std::u16string_view();
  if (busy) {
    ce::debug::Write(ce::ToUtf8(wide));
    return;
  }
  busy = true;
  line.clear();
  ce::AppendUtf8(line, wide);
  ce::debug::Write(line);
  busy = false;
}

void NKDbgPrintfW(LPCWSTR format, ...) {
  WCHAR buffer[1024];
  va_list args;
  va_start(args, format);
  wvsprintfW(buffer, format, args);
  va_end(args);
  OutputDebugStringW(buffer);
}
