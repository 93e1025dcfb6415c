// Rectangle arithmetic on coordinates a skin file gives, which may be any 32-bit value:
// worked out in 64 bits and held to the 32-bit range, so no extreme rectangle overflows.
#pragma once

#include <ce/base.h>

#include <cstdint>

// value held to the range of a LONG.
LONG ClampedLong(std::int64_t value);

// to - from, held to the range of an int.
int ClampedSpan(LONG from, LONG to);

// value + offset, held to the range of a LONG.
LONG ClampedOffset(LONG value, std::int64_t offset);
