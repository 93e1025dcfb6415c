// Any bytes as a language file: loading and every lookup must stay inside the buffers.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ce_testing/temp_device_root.h"
#include "shared/lang_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ce::testing::TempDeviceRoot root;
  root.Put("NandFlash/config/German_Unicode.txt", std::string(reinterpret_cast<const char*>(data), size));
  LangText text;
  text.Load(u"\\NandFlash\\config\\German_Unicode.txt");
  int chosen = 0;
  if (size >= sizeof chosen) std::memcpy(&chosen, data, sizeof chosen);
  for (int id : {0, 1, 7, 40, 100, -1, INT_MAX, INT_MIN, chosen}) {
    LPCWSTR found = text.Get(id);
    // Reading the result to its end catches a missing terminator.
    static_cast<void>(std::char_traits<char16_t>::length(found));
  }
  return 0;
}
