// A program's open registry key: its own note of the root and the key path in the server.
#pragma once

#include <ce/registry.h>

#include <cstdint>
#include <string>

#include "kernel/handles.h"

namespace ce::registry {

struct KeyPath {
  std::uint32_t root = 0;  // 0x80000001 HKEY_CURRENT_USER, 0x80000002 HKEY_LOCAL_MACHINE
  std::u16string path;     // below the root, without a leading '\'
};

class RegistryKey : public ce::kernel::KernelObject {
 public:
  explicit RegistryKey(KeyPath key) : key_(std::move(key)) {}
  const KeyPath& key() const { return key_; }

 private:
  KeyPath key_;
};

// The key that `sub_key` (may be null) names below `key`: ERROR_SUCCESS, ERROR_INVALID_HANDLE
// for a key that is neither predefined nor open, ERROR_INVALID_PARAMETER for a path too long.
LONG Locate(HKEY key, LPCWSTR sub_key, KeyPath* out);

}  // namespace ce::registry
