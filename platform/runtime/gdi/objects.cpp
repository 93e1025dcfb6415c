#include "gdi/objects.h"

#include "kernel/handle_table.h"

namespace ce::gdi {
namespace {

// Keys far from the kernel's handles, so that a mix-up of the two is refused. Never destroyed:
// objects still alive at exit point at each other (a DC at its bitmap).
ce::kernel::HandleTable<GdiObject>& table() {
  static auto* t = new ce::kernel::HandleTable<GdiObject>(0x40000);
  return *t;
}

}  // namespace

void* AddObject(std::unique_ptr<GdiObject> object) { return table().Add(std::move(object)); }

GdiObject* LookupObject(const void* handle) { return table().Find(handle); }

std::size_t ObjectCount() { return table().size(); }

bool RemoveObject(const void* handle) { return table().Erase(handle); }

}  // namespace ce::gdi
