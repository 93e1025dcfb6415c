/*
 * A growing byte array whose capacity rises by step at a time, so a caller that knows the final
 * size can set step and have one growth.
 */
#include <climits>
#include <cstdlib>
#include <cstring>

#include "shared/picture.h"

ByteBuffer::ByteBuffer() : data(static_cast<BYTE*>(std::malloc(0))) {}

BOOL ByteBuffer::Append(const void* bytes, int n) {
  // Checked by subtraction, so that used + n below cannot overflow.
  if (n < 0 || n > INT_MAX - used) return FALSE;
  while (used + n > capacity) {
    if (!Grow()) return FALSE;
  }
  if (n > 0) std::memcpy(data + used, bytes, static_cast<size_t>(n));
  used += n;
  return TRUE;
}

BOOL ByteBuffer::Grow() {
  if (step <= 0 || capacity > INT_MAX - step) return FALSE;
  auto* bigger = static_cast<BYTE*>(std::malloc(static_cast<size_t>(capacity) + static_cast<size_t>(step)));
  if (!bigger) return FALSE;
  // The old block is freed only once its bytes are copied.
  if (used > 0) std::memcpy(bigger, data, static_cast<size_t>(used));
  std::free(data);
  data = bigger;
  capacity += step;
  return TRUE;
}

void ByteBuffer::Free() {
  std::free(data);
  data = nullptr;
  capacity = 0;
  used = 0;
}
