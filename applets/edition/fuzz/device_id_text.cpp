// Any answer as the device ID: the first four bytes claim how many bytes came back (any
// number, more than the buffer holds included), the next two choose the text's capacity,
// the rest are the structure. The text and the page's two buffers stay within their sizes and
// end with a terminator.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "page/device_id.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  DWORD claimed = 0;
  std::memcpy(&claimed, data, sizeof claimed);
  const std::size_t capacity = 1 + (data[4] | (data[5] << 8)) % DEVICE_ID_TEXT_CHARS;
  BYTE buffer[DEVICE_ID_BUFFER_BYTES];
  std::memset(buffer, 0xFF, sizeof buffer);
  std::memcpy(buffer, data + 6, std::min<std::size_t>(size - 6, sizeof buffer));
  // The query hands on at most the buffer's bytes, whatever the hardware says it returned.
  const DWORD returned = std::min<DWORD>(claimed, DEVICE_ID_BUFFER_BYTES);

  std::vector<char> text(capacity);
  FormatDeviceIdText(buffer, returned, text.data(), capacity);
  if (std::memchr(text.data(), 0, capacity) == nullptr) __builtin_trap();

  WCHAR deviceId[260], serial[260];
  TakeDeviceIdText(text.data(), deviceId, serial);
  if (std::char_traits<char16_t>::length(deviceId) >= 260 || std::char_traits<char16_t>::length(serial) >= 260) {
    __builtin_trap();
  }
  return 0;
}
