// Any bytes as the version file: the reader stays inside them, and what it gives is two lines
// (no CR LF within either) or nothing at all.
#include <cstddef>
#include <cstdint>

#include "page/version_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CString product = u"unset", version = u"unset";
  if (ParseVersionFile(data, size, &product, &version)) {
    if (product.Find(u"\r\n") >= 0 || version.Find(u"\r\n") >= 0) __builtin_trap();
  } else if (product != u"unset" || version != u"unset") {
    __builtin_trap();
  }
  return 0;
}
