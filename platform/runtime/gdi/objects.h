// The process's table of drawing objects (bitmaps, pens, brushes, fonts, regions, DCs).
// As with kernel handles, a handle is a key into the table, so a stale or forged one is
// refused instead of being dereferenced.
#pragma once

#include <ce/base.h>

#include "kernel/recycled_storage.h"

#include <cstddef>
#include <memory>

namespace ce::gdi {

enum class ObjectKind { kBitmap, kPen, kBrush, kFont, kRegion, kDC };

class GdiObject : public kernel::RecycledStorage {
 public:
  explicit GdiObject(ObjectKind kind) : kind_(kind) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  ObjectKind kind() const { return kind_; }
  // Stock objects are never deleted.
  bool stock = false;
  // How many DCs hold the object selected; a selected object cannot be deleted.
  int selections = 0;

 private:
  ObjectKind kind_;
};

// Takes ownership; NULL (ERROR_NOT_ENOUGH_MEMORY) when the table is full.
void* AddObject(std::unique_ptr<GdiObject> object);

// The object behind a handle when it is of that kind; nullptr (ERROR_INVALID_HANDLE) if not.
GdiObject* LookupObject(const void* handle);
template <class T>
T* LookupAs(const void* handle) {
  GdiObject* object = LookupObject(handle);
  if (!object || object->kind() != T::kKind) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return static_cast<T*>(object);
}

// Destroys the object; FALSE when the handle is unknown.
bool RemoveObject(const void* handle);

// How many objects the process holds, stock objects and DCs included.
std::size_t ObjectCount();

}  // namespace ce::gdi
