// Shorthands for the file tests.
#pragma once

#include <ce/file.h>

#include <string>

#include "ce_testing/temp_device_root.h"

namespace ce::testing {

inline HANDLE Open(const WCHAR* path, DWORD access, DWORD share, DWORD creation) {
  return CreateFileW(path, access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts at the handle's current pointer, not at the beginning. A failed read ends the loop just
// as the end of the file does, so callers get what came before it.
inline std::string ReadAll(HANDLE h) {
  std::string data;
  char block[256];
  DWORD got = 0;
  while (ReadFile(h, block, sizeof block, &got, nullptr) && got > 0) data.append(block, got);
  return data;
}

}  // namespace ce::testing
