// Copying a text into a fixed field of UTF-16 units.
#pragma once

#include <ce/base.h>

// Copies text into a field of `units` units (terminator included), cut to fit: at most
// units - 1 units are copied, never half of a surrogate pair, and the field is always
// terminated. A NULL text copies as the empty text; units 0 or less writes nothing.
void CopyTextCut(WCHAR* field, int units, const WCHAR* text);

// A bounded copy of a wide string: at most count - 1 units of source and a terminator; nothing
// when count is 0 or less.
void CopyStringN(WCHAR* destination, int count, const WCHAR* source);
