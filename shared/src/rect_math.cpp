/*
 * Computes widths and shifted coordinates in 64 bits, then clamps them to the LONG range instead
 * of cutting bits.
 */
#include "shared/rect_math.h"

#include <algorithm>

LONG ClampedLong(std::int64_t value) {
  return static_cast<LONG>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

int ClampedSpan(LONG from, LONG to) { return ClampedLong(std::int64_t{to} - from); }

LONG ClampedOffset(LONG value, std::int64_t offset) { return ClampedLong(value + offset); }
