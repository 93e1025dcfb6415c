// The registry area's messages.
//
// The registry lives in the server; a program's HKEY is only its own note of (root, key path).
// Every request names the root by the platform's predefined key value (HKEY_CURRENT_USER
// 0x80000001, HKEY_LOCAL_MACHINE 0x80000002) and the full key path below it, components
// separated by '\', compared case-insensitively, a leading '\' optional. Value names are
// compared case-insensitively too; the empty name is the key's default value.
//
// Value data is raw bytes stored exactly as given, with the type number kept beside them.
// Errors come back in the reply header's status: ERROR_INVALID_PARAMETER (87) for an unknown
// root, a malformed path, or a name or data beyond the limits. The devsim tool sends the same
// requests under kinds of its own (kToolKind), without a hello.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::kind {

constexpr std::uint32_t kRootCurrentUser = 0x80000001;
constexpr std::uint32_t kRootLocalMachine = 0x80000002;

// Limits both sides hold to, so a request always fits in a packet.
constexpr std::uint32_t kRegMaxComponentChars = 255;  // one component of a key path
constexpr std::uint32_t kRegMaxPathChars = 2048;      // a whole key path
constexpr std::uint32_t kRegMaxNameChars = 16383;     // a value name
constexpr std::uint32_t kRegMaxDataBytes = 64 * 1024; // a value's data

}  // namespace devsim::kind

namespace devsim::protocol {

// create 1: make it and its parents when missing. Status ERROR_FILE_NOT_FOUND (2) when not
// creating and the key is missing.
struct RegOpenKey {
  static constexpr std::uint32_t kKind = kind::kRegistryFirst + 0x00;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x30;
  std::uint32_t root = 0;
  std::u16string path;
  bool create = false;
  struct Reply {
    std::uint32_t disposition = 0;  // REG_CREATED_NEW_KEY 1, REG_OPENED_EXISTING_KEY 2
    template <class F> void Fields(F&& f) { f(disposition); }
  };
  template <class F> void Fields(F&& f) { f(root, path, create); }
};

struct RegValue {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  template <class F> void Fields(F&& f) { f(type, data); }
};

// Status ERROR_FILE_NOT_FOUND (2) when the key or the value is missing.
struct RegQueryValue {
  static constexpr std::uint32_t kKind = kind::kRegistryFirst + 0x01;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x31;
  std::uint32_t root = 0;
  std::u16string path;
  std::u16string name;
  using Reply = RegValue;
  template <class F> void Fields(F&& f) { f(root, path, name); }
};

// The key is made when missing.
struct RegSetValue {
  static constexpr std::uint32_t kKind = kind::kRegistryFirst + 0x02;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x32;
  std::uint32_t root = 0;
  std::u16string path;
  std::u16string name;
  RegValue value;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(root, path, name, value); }
};

// Status ERROR_FILE_NOT_FOUND (2) when the key or the value is missing.
struct RegDeleteValue {
  static constexpr std::uint32_t kKind = kind::kRegistryFirst + 0x03;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x33;
  std::uint32_t root = 0;
  std::u16string path;
  std::u16string name;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(root, path, name); }
};

// The devsim tool's: the key with every value and key below it. Status ERROR_FILE_NOT_FOUND (2)
// when it is missing, ERROR_INVALID_PARAMETER for a root itself.
struct ToolRegDeleteKey {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x35;
  std::uint32_t root = 0;
  std::u16string path;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(root, path); }
};

struct RegNamedValue {
  std::u16string name;
  RegValue value;
  template <class F> void Fields(F&& f) { f(name, value); }
};

// Status ERROR_FILE_NOT_FOUND (2) when the key is missing. The reply stays inside one packet:
// a key holding more than that is listed in part.
struct RegListValues {
  static constexpr std::uint32_t kKind = kind::kRegistryFirst + 0x04;
  static constexpr std::uint32_t kToolKind = kind::kToolFirst + 0x34;
  std::uint32_t root = 0;
  std::u16string path;
  struct Reply {
    std::vector<RegNamedValue> values;
    template <class F> void Fields(F&& f) { f(values); }
  };
  template <class F> void Fields(F&& f) { f(root, path); }
};

}  // namespace devsim::protocol
