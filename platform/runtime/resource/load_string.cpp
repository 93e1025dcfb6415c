#include <ce/resource.h>

#include "resource/resource_table.h"

namespace {

// The counted string at `index` of a string block; FALSE when the block ends before it.
bool StringAt(const std::uint8_t* p, const std::uint8_t* end, UINT index, const std::uint8_t** text,
              std::size_t* length) {
  for (UINT i = 0;; ++i) {
    if (end - p < 2) return false;
    std::size_t n = p[0] | (p[1] << 8);
    if (static_cast<std::size_t>(end - p - 2) < n * 2) return false;
    if (i == index) {
      *text = p + 2;
      *length = n;
      return true;
    }
    p += 2 + n * 2;
  }
}

}  // namespace

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  buffer[0] = 0;
  if (id > 0xFFFF) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  // Sixteen strings to a block: block id / 16 + 1 holds the string at position id % 16.
  DWORD error = 0;
  const auto* block = ce::res::Find(instance, RT_STRING, MAKEINTRESOURCEW((id >> 4) + 1), false, &error);
  if (!block) {
    SetLastError(error);
    return 0;
  }
  const std::uint8_t* text = nullptr;
  std::size_t length = 0;
  if (!StringAt(block->data, block->data + block->size, id & 15, &text, &length) || length == 0) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  std::size_t n = length < static_cast<std::size_t>(size - 1) ? length : static_cast<std::size_t>(size - 1);
  for (std::size_t i = 0; i < n; ++i) buffer[i] = static_cast<WCHAR>(text[2 * i] | (text[2 * i + 1] << 8));
  buffer[n] = 0;
  return static_cast<int>(n);
}
