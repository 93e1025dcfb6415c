/*
 * Copies a UTF-16 text into a caller's buffer, cut so that the terminator still fits.
 */
#include "window/text_copy.h"

#include <algorithm>

namespace ce::win {

std::size_t CopyTextCut(std::u16string_view text, WCHAR* out, std::size_t size) {
  if (!out || size == 0) return 0;
  // The size is at least 1 here, so the subtraction cannot wrap.
  std::size_t n = std::min(text.size(), size - 1);
  std::copy_n(text.data(), n, out);
  out[n] = 0;
  return n;
}

}  // namespace ce::win
