// The process's table of kernel handles (files, events, processes, drivers, ...).
// A HANDLE is a small integer key into this table, never a pointer, so a stale or
// forged handle is refused with ERROR_INVALID_HANDLE instead of being dereferenced.
#pragma once

#include <ce/base.h>

#include "kernel/recycled_storage.h"

#include <memory>

namespace ce::kernel {

class KernelObject : public RecycledStorage {
 public:
  virtual ~KernelObject() = default;
  // Called by CloseHandle before the object is released; FALSE keeps the handle.
  virtual BOOL Close() { return TRUE; }
};

// Takes ownership; returns NULL when the table is full.
HANDLE AddHandle(std::unique_ptr<KernelObject> object);

// The object behind a handle, or nullptr (last error ERROR_INVALID_HANDLE) when the handle is
// unknown or of another kind.
KernelObject* LookupHandle(HANDLE handle);
template <class T>
T* LookupHandleAs(HANDLE handle) {
  auto* object = dynamic_cast<T*>(LookupHandle(handle));
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

// Removes the handle and destroys its object; FALSE (ERROR_INVALID_HANDLE) when unknown.
BOOL RemoveHandle(HANDLE handle);

}  // namespace ce::kernel
