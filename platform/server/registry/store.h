// The device's registry as the server keeps it: two roots (HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE), each a tree of keys holding typed values of raw bytes.
//
// Key paths are components separated by '\'; a leading '\' is optional, and components and
// value names are compared case-insensitively while keeping the case they were first given.
// Value data is kept exactly as given, whatever its type says (a REG_SZ of 4 raw bytes stays
// 4 raw bytes).
//
// Every change is saved to <root>/.devsim/registry.dat shortly after it is made (and when the
// server stops), so the registry survives a restart of the device.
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

class Store {
 public:
  Store();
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

  // Called after every change (the server uses it to schedule saving).
  void SetChangeListener(std::function<void()> listener);

  void Clear();

 private:
  struct Impl;
  void Changed();
  std::unique_ptr<Impl> impl_;
};

}  // namespace devsim::server::registry
