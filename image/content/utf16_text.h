// UTF-16LE encoding of the device's text files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/image_files.h"

namespace image {

void AppendUtf16le(Bytes& out, std::u16string_view text);

// The text as UTF-16LE with its two-byte terminator, as stored paths and strings hold it.
Bytes Utf16leTerminated(std::u16string_view text);

// A 32-bit number as its four little-endian bytes.
Bytes LittleEndian32(std::uint32_t value);

// The byte-order mark FF FE followed by the text.
Bytes Utf16leWithBom(std::u16string_view text);

// Converts UTF-8 to UTF-16; false for malformed input (out is then unspecified).
bool Utf8ToUtf16(std::string_view text, std::u16string& out);

// ASCII text widened code unit by code unit.
std::u16string Widen(std::string_view ascii);

}  // namespace image
