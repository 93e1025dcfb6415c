// The formatting engine behind wsprintfW, shared with the class library's CString::Format.
#pragma once

#include <ce/base.h>

#include <cstdarg>
#include <cstddef>
#include <string>

namespace ce {

// Formats `format` with the conversions of wsprintfW, appending at most `limit` characters to
// `out`. `args` is consumed.
void FormatWide(std::u16string& out, std::size_t limit, LPCWSTR format, va_list* args);

}  // namespace ce
