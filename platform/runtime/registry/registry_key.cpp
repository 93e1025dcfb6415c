#include "registry/registry_key.h"

#include "protocol/registry.h"

namespace ce::registry {

LONG Locate(HKEY key, LPCWSTR sub_key, KeyPath* out) {
  auto value = reinterpret_cast<ULONG_PTR>(key);
  if (value == devsim::kind::kRootCurrentUser || value == devsim::kind::kRootLocalMachine) {
    out->root = static_cast<std::uint32_t>(value);
    out->path.clear();
  } else {
    DWORD saved = GetLastError();
    auto* open = ce::kernel::LookupHandleAs<RegistryKey>(reinterpret_cast<HANDLE>(key));
    SetLastError(saved);
    if (!open) return ERROR_INVALID_HANDLE;
    *out = open->key();
  }
  if (!sub_key) return ERROR_SUCCESS;
  // Bounded: a path beyond the limit is refused without reading further.
  size_t n = 0;
  while (n <= devsim::kind::kRegMaxPathChars && sub_key[n]) ++n;
  if (n > devsim::kind::kRegMaxPathChars) return ERROR_INVALID_PARAMETER;
  std::u16string_view sub(sub_key, n);
  if (!sub.empty() && sub.front() == u'\\') sub.remove_prefix(1);
  if (sub.empty()) return ERROR_SUCCESS;
  if (!out->path.empty()) out->path += u'\\';
  out->path += sub;
  if (out->path.size() > devsim::kind::kRegMaxPathChars) return ERROR_INVALID_PARAMETER;
  return ERROR_SUCCESS;
}

}  // namespace ce::registry
