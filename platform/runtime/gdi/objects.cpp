#include "gdi/objects.h"

#include <unordered_map>

namespace ce::gdi {
namespace {

struct Table {
  std::unordered_map<std::uintptr_t, std::unique_ptr<GdiObject>> objects;
  // Far from the kernel's handles, so that a mix-up of the two is refused.
  std::uintptr_t next = 0x40000;
};

// Never destroyed: objects still alive at exit point at each other (a DC at its bitmap).
Table& table() {
  static Table* t = new Table;
  return *t;
}

std::uintptr_t Key(const void* h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

void* AddObject(std::unique_ptr<GdiObject> object) {
  Table& t = table();
  std::uintptr_t key = t.next;
  t.next += 4;
  t.objects.emplace(key, std::move(object));
  return reinterpret_cast<void*>(key);
}

GdiObject* LookupObject(const void* handle) {
  Table& t = table();
  auto it = t.objects.find(Key(handle));
  if (it == t.objects.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

bool RemoveObject(const void* handle) {
  Table& t = table();
  auto it = t.objects.find(Key(handle));
  if (it == t.objects.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  t.objects.erase(it);
  return true;
}

}  // namespace ce::gdi
