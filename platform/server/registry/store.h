// The device's registry as the server keeps it: two roots (HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE), each a tree of keys holding typed values of raw bytes.
//
// Key paths are components separated by '\'; a leading '\' is optional, and components and
// value names are compared case-insensitively while keeping the case they were first given.
// Value data is kept exactly as given, whatever its type says (a REG_SZ of 4 raw bytes stays
// 4 raw bytes).
//
// Every change is on disk before the request that made it is answered (see registry_area.h),
// so the registry survives a restart of the device.
//
// The whole registry holds at most kMaxTotalBytes of names and data (two bytes a character of
// every key and value name, and the data bytes); what would go beyond is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devsim::server::registry {

// The platform's predefined root keys.
constexpr std::uint32_t kCurrentUser = 0x80000001;
constexpr std::uint32_t kLocalMachine = 0x80000002;

struct Value {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  bool operator==(const Value&) const = default;
};

struct NamedValue {
  std::u16string name;
  Value value;
};

constexpr std::size_t kMaxTotalBytes = 64 * 1024 * 1024;

// One change, as the listener hears of it: a key made (with its parents), a value set or
// deleted, a key deleted with all below it, or everything replaced (Clear).
struct Change {
  enum class Kind { kKey, kSet, kDelete, kDeleteKey, kEverything };
  Kind kind = Kind::kEverything;
  std::uint32_t root = 0;
  std::u16string_view path;
  std::u16string_view name;
  const Value* value = nullptr;  // kSet only
};

class Store {
 public:
  explicit Store(std::size_t limit_bytes = kMaxTotalBytes);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // FALSE for a root other than the two above, a path with an empty component (two backslashes
  // in a row) or one longer than the limits of protocol/registry.h.
  static bool ValidKey(std::uint32_t root, std::u16string_view path);
  // FALSE for a value name or data beyond those limits.
  static bool ValidValue(std::u16string_view name, const Value& value);

  bool KeyExists(std::uint32_t root, std::u16string_view path) const;
  // Makes the key and its parents; TRUE when the key did not exist before. *ok is FALSE (and
  // nothing is made) for an invalid root or path.
  bool CreateKey(std::uint32_t root, std::u16string_view path, bool* ok = nullptr);

  // The value, or nothing when the key or the value is missing.
  std::optional<Value> Get(std::uint32_t root, std::u16string_view path, std::u16string_view name) const;
  // Stores the value, making the key when missing; FALSE (nothing stored) for an invalid root,
  // path, name or data.
  bool Set(std::uint32_t root, std::u16string_view path, std::u16string_view name, Value value);
  // FALSE when making the key, or also setting the value (name given), would take the registry
  // beyond its limit. What is already held is never refused again: replacing a value by one no
  // larger always fits.
  bool Fits(std::uint32_t root, std::u16string_view path, const std::u16string_view* name = nullptr,
            const Value* value = nullptr) const;
  // The names and data held, as the limit counts them.
  std::size_t Bytes() const;
  // FALSE when the key or the value is missing.
  bool Delete(std::uint32_t root, std::u16string_view path, std::u16string_view name);
  // The key with its values and every key below it; FALSE when it is missing or a root.
  bool DeleteKey(std::uint32_t root, std::u16string_view path);
  // The values of a key in the order they were first set; nothing when the key is missing.
  std::optional<std::vector<NamedValue>> Values(std::uint32_t root, std::u16string_view path) const;

  // Visits every key of a root, the root key itself first (path ""), parents before children,
  // with its path as first given ("RoRirovove\\Volume") and its values.
  void ForEachKey(std::uint32_t root,
                  const std::function<void(const std::u16string& path, const std::vector<NamedValue>& values)>& fn) const;

  // Called after every change (the server uses it to save it).
  void SetChangeListener(std::function<void(const Change&)> listener);

  void Clear();

 private:
  struct Impl;
  void Changed(const Change& change);
  std::unique_ptr<Impl> impl_;
};

}  // namespace devsim::server::registry
