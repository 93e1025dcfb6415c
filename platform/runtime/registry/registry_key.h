// A program's open registry key: its own note of the root and the key path in the server.
#pragma once

#include <ce/registry.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/handles.h"

namespace ce::registry {

// Text of a key path that keeps a short one in place: the keys a program opens over and over
// are short, and opening one then needs no allocation.
class PathText {
 public:
  std::u16string_view view() const { return spilled_ ? std::u16string_view(long_) : std::u16string_view(short_, size_); }
  std::size_t size() const { return view().size(); }
  bool empty() const { return size() == 0; }
  void clear();
  void append(std::u16string_view text);
  std::u16string str() const { return std::u16string(view()); }

 private:
  static constexpr std::size_t kShort = 96;
  char16_t short_[kShort] = {};
  std::size_t size_ = 0;
  bool spilled_ = false;  // the text is in long_
  std::u16string long_;
};

struct KeyPath {
  std::uint32_t root = 0;  // 0x80000001 HKEY_CURRENT_USER, 0x80000002 HKEY_LOCAL_MACHINE
  PathText path;           // below the root, without a leading '\'
};

class RegistryKey : public ce::kernel::KernelObject {
 public:
  explicit RegistryKey(const KeyPath& key) : key_(key) {}
  const KeyPath& key() const { return key_; }

 private:
  KeyPath key_;
};

// The key that `sub_key` (may be null) names below `key`: ERROR_SUCCESS, ERROR_INVALID_HANDLE
// for a key that is neither predefined nor open, ERROR_INVALID_PARAMETER for a path too long.
LONG Locate(HKEY key, LPCWSTR sub_key, KeyPath* out);

}  // namespace ce::registry
