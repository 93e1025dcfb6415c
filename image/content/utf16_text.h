// UTF-16LE encoding of the device's text files.
#pragma once

#include <string>
#include <string_view>

#include "content/image_files.h"

namespace image {

void AppendUtf16le(Bytes& out, std::u16string_view text);

// The byte-order mark FF FE followed by the text.
Bytes Utf16leWithBom(std::u16string_view text);

// Converts UTF-8 to UTF-16; false for malformed input (out is then unspecified).
bool Utf8ToUtf16(std::string_view text, std::u16string& out);

// ASCII text widened code unit by code unit.
std::u16string Widen(std::string_view ascii);

}  // namespace image
