// Bounded copy of a wide string.
#pragma once

#include <ce/base.h>

// Copies at most count - 1 units of source and a terminator; nothing when count is 0 or less.
void CopyStringN(WCHAR* destination, int count, const WCHAR* source);
