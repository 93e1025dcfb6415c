#include "kernel/handles.h"

#include <ce/base.h>

#include <unordered_map>

namespace ce::kernel {
namespace {

struct Table {
  std::unordered_map<std::uintptr_t, std::unique_ptr<KernelObject>> objects;
  // Handles start high and step by 4, as on the platform, so that NULL, small integers and
  // INVALID_HANDLE_VALUE are never valid.
  std::uintptr_t next = 0x1000;
};

Table& table() {
  static Table t;
  return t;
}

std::uintptr_t Key(HANDLE h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

HANDLE AddHandle(std::unique_ptr<KernelObject> object) {
  Table& t = table();
  std::uintptr_t key = t.next;
  t.next += 4;
  t.objects.emplace(key, std::move(object));
  return reinterpret_cast<HANDLE>(key);
}

KernelObject* LookupHandle(HANDLE handle) {
  Table& t = table();
  auto it = t.objects.find(Key(handle));
  if (it == t.objects.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

BOOL RemoveHandle(HANDLE handle) {
  Table& t = table();
  auto it = t.objects.find(Key(handle));
  if (it == t.objects.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!it->second->Close()) return FALSE;
  t.objects.erase(it);
  return TRUE;
}

}  // namespace ce::kernel
