/*
 * Keeps kernel objects in one process-wide table made on first use, and passes adds, lookups and
 * removals to it.
 */
#include "kernel/handles.h"

#include "kernel/handle_table.h"

namespace ce::kernel {
namespace {

HandleTable<KernelObject>& table() {
  static HandleTable<KernelObject> t(0x1000);
  return t;
}

}  // namespace

HANDLE AddHandle(std::unique_ptr<KernelObject> object) { return table().Add(std::move(object)); }

KernelObject* LookupHandle(HANDLE handle) { return table().Find(handle); }

BOOL RemoveHandle(HANDLE handle) {
  KernelObject* object = table().Find(handle);
  if (!object) return FALSE;
  // Asked while the handle still resolves, since a refusal must leave it in the table.
  if (!object->Close()) return FALSE;
  table().Erase(handle);
  return TRUE;
}

}  // namespace ce::kernel
