// The version text "\nandflash\edition.txt": UTF-16LE behind the byte-order mark FF FE, in
// which the text between two markers "edition" (less the two characters behind the first)
// holds CR LF lines: the product identification, then the system version.
#pragma once

#include <ce/base.h>
#include <classlib/cstring.h>

#include <cstddef>

class CEditionDlg;

constexpr LPCWSTR EDITION_FILE_PATH = u"\\nandflash\\edition.txt";

// The two lines of a version file's bytes (each empty when the file has no such line).
// FALSE, and both left as they were, without the byte-order mark or the two markers.
bool ParseVersionFile(const BYTE* data, std::size_t size, CString* product, CString* version);

// Reads the version file into the product and version values and sets the serial value from
// the serial text; a file that is missing or yields no values changes nothing.
void ReadEditionFile(CEditionDlg& page);
