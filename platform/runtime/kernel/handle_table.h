// A table of objects reached by handle: the handle is a key into it, never a pointer, so a stale
// or forged one is refused with ERROR_INVALID_HANDLE instead of being dereferenced. Kernel
// handles and drawing objects each have one.
#pragma once

#include <ce/base.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace ce::kernel {

template <class T>
class HandleTable {
 public:
  // Keys start at `first` and step by 4, as on the platform, so that NULL, small integers and
  // INVALID_HANDLE_VALUE are never valid.
  explicit HandleTable(std::uintptr_t first) : next_(first) {}

  void* Add(std::unique_ptr<T> object) {
    const std::uintptr_t key = next_;
    next_ += 4;
    objects_.emplace(key, std::move(object));
    return reinterpret_cast<void*>(key);
  }

  // The object behind a handle; nullptr (ERROR_INVALID_HANDLE) for one not in the table.
  T* Find(const void* handle) const {
    auto it = objects_.find(Key(handle));
    if (it == objects_.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    return it->second.get();
  }

  // Destroys the object of a handle found before.
  void Erase(const void* handle) { objects_.erase(Key(handle)); }

  std::size_t size() const { return objects_.size(); }

 private:
  static std::uintptr_t Key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

  std::unordered_map<std::uintptr_t, std::unique_ptr<T>> objects_;
  std::uintptr_t next_;
};

}  // namespace ce::kernel
