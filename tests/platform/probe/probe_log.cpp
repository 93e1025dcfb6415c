/*
 * Builds a journal line in two steps, first the caller's text, then the stored name in front of
 * it.
 */
#include "probe/probe_log.h"

#include <ce/wstr.h>

#include <cstdarg>

namespace probe {
namespace {
WCHAR g_name[64] = u"probe";
}

// Keeps at most 63 characters, as the terminator takes the last place.
void SetLogName(LPCWSTR class_name) { lstrcpynW(g_name, class_name, 64); }

void Log(LPCWSTR format, ...) {
  WCHAR text[900];
  va_list args;
  va_start(args, format);
  wvsprintfW(text, format, args);
  va_end(args);
  WCHAR line[1024];
  wsprintfW(line, u"%s: %s\r\n", g_name, text);
  OutputDebugStringW(line);
}

}  // namespace probe
