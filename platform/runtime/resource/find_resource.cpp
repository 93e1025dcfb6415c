// FindResourceW and the calls that hand out a resource's bytes.
#include <ce/resource.h>

#include "resource/resource_table.h"

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  DWORD error = 0;
  const auto* entry = ce::res::Find(module, type, name, true, &error);
  if (!entry) {
    SetLastError(error);
    return nullptr;
  }
  return reinterpret_cast<HRSRC>(const_cast<devsim::resources::EntryView*>(entry));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  const auto* entry = ce::res::FromHandle(resource);
  if (!entry) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // The bytes lie in the program's image for its whole life: the handle is their address. An
  // empty resource still gets a handle that is not NULL.
  return const_cast<std::uint8_t*>(entry->data);
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  const auto* entry = ce::res::FromHandle(resource);
  if (!entry) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return entry->size;
}
