// Conversions between the platform's UTF-16 text and the host's UTF-8.
#pragma once

#include <ce/base.h>

#include <string>
#include <string_view>

namespace ce {

std::string ToUtf8(std::u16string_view text);
// Appends the UTF-8 of `text` to `out`: a caller that keeps `out` converts with no allocation
// once it has grown.
void AppendUtf8(std::string& out, std::u16string_view text);
// A terminated UTF-16 string; null gives "".
std::string ToUtf8(const WCHAR* text);
std::u16string FromUtf8(std::string_view text);

}  // namespace ce
