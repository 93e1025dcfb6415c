/*
 * Serves the registry calls by turning a key handle into a root and a path, which go with each
 * request to the device server. Opening and creating share OpenKey, which skips the request when
 * the key is known to exist; the value calls have no such shortcut. Errors are given as return
 * values.
 */
#include <ce/registry.h>

#include <cstring>
#include <optional>

#include "link/request.h"
#include "protocol/registry.h"
#include "registry/known_keys.h"
#include "registry/registry_key.h"

namespace {

using ce::registry::KeyPath;
namespace protocol = devsim::protocol;

// The registry lives in the device server: without one there is no key to open.
template <class R>
LONG Request(const R& request, typename R::Reply* reply = nullptr) {
  return static_cast<LONG>(ce::link::Call(request, reply, ERROR_CANTOPEN));
}

// A value name, bounded so that a request always fits in a packet; nothing when too long.
bool ValueName(LPCWSTR name, std::u16string_view* out) {
  // A null name is sent as an empty one, so both mean the same value.
  if (!name) {
    *out = {};
    return true;
  }
  size_t n = 0;
  while (n <= devsim::kind::kRegMaxNameChars && name[n]) ++n;
  if (n > devsim::kind::kRegMaxNameChars) return false;
  *out = std::u16string_view(name, n);
  return true;
}

LONG OpenKey(HKEY key, LPCWSTR sub_key, bool create, PHKEY result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, sub_key, &target)) return error;
  // What the server would answer for a key it still has: opened as it is, nothing made.
  DWORD how = REG_OPENED_EXISTING_KEY;
  // Holds for creating too: a key that exists is only opened.
  if (!ce::registry::KnownToExist(target)) {
    // Read before the request, so a key that goes meanwhile is not remembered as current. If the
    // count is 7 here and 8 by the time of the reply, the entry is stored at 7, no longer matches,
    // and the next open asks the server. Reading it afterwards would store 8 for a key that may be
    // gone.
    const std::optional<std::uint32_t> generation = ce::registry::KeysGeneration();
    protocol::RegOpenKey::Reply opened;
    if (LONG error = Request(protocol::RegOpenKey{target.root, target.path.str(), create}, &opened)) return error;
    how = opened.disposition;
    if (generation) ce::registry::RememberExisting(target, *generation);
  }
  // The outcome is the return value, so a change AddHandle makes to the last error is undone.
  DWORD saved = GetLastError();
  HANDLE handle = ce::kernel::AddHandle(std::make_unique<ce::registry::RegistryKey>(target));
  SetLastError(saved);
  if (!handle) return ERROR_NOT_ENOUGH_MEMORY;
  *result = reinterpret_cast<HKEY>(handle);
  if (disposition) *disposition = how;
  return ERROR_SUCCESS;
}

}  // namespace

LONG RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD, LPCWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY result,
                     LPDWORD disposition) {
  return OpenKey(key, sub_key, true, result, disposition);
}

LONG RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD, REGSAM, PHKEY result) {
  return OpenKey(key, sub_key, false, result, nullptr);
}

// Fetches the whole value even when only its size is wanted, then fits it to the caller's buffer.
// For 12 bytes of data, a null buffer gives size 12 and success, a buffer of 8 gives size 12 and
// ERROR_MORE_DATA with nothing copied, and a buffer of 16 gets the 12 bytes and size 12.
LONG RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, nullptr, &target)) return error;
  std::u16string_view name;
  if (!ValueName(value_name, &name)) return ERROR_FILE_NOT_FOUND;
  protocol::RegValue value;
  if (LONG error = Request(protocol::RegQueryValue{target.root, target.path.str(), std::u16string(name)}, &value)) return error;
  // Set before the size check, so a caller with a short buffer learns the type as well.
  if (type) *type = value.type;
  const std::vector<std::uint8_t>& bytes = value.data;
  DWORD needed = static_cast<DWORD>(bytes.size());
  if (!data) {
    if (size) *size = needed;
    return ERROR_SUCCESS;
  }
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
  if (needed) std::memcpy(data, bytes.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR value_name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  // Null data passes only with size 0, which makes the range copied below empty.
  if ((!data && size) || size > devsim::kind::kRegMaxDataBytes) return ERROR_INVALID_PARAMETER;
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, nullptr, &target)) return error;
  std::u16string_view name;
  if (!ValueName(value_name, &name)) return ERROR_INVALID_PARAMETER;
  std::vector<std::uint8_t> bytes(data, data + size);
  return Request(protocol::RegSetValue{target.root, target.path.str(), std::u16string(name), {type, std::move(bytes)}});
}

LONG RegDeleteValueW(HKEY key, LPCWSTR value_name) {
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, nullptr, &target)) return error;
  std::u16string_view name;
  // RegSetValueExW refuses a name this long, so here it counts as a value that is not there.
  if (!ValueName(value_name, &name)) return ERROR_FILE_NOT_FOUND;
  return Request(protocol::RegDeleteValue{target.root, target.path.str(), std::u16string(name)});
}

LONG RegCloseKey(HKEY key) {
  auto value = reinterpret_cast<ULONG_PTR>(key);
  // The two roots are fixed values, so closing them succeeds with no handle looked up or removed.
  if (value == devsim::kind::kRootCurrentUser || value == devsim::kind::kRootLocalMachine) return ERROR_SUCCESS;
  DWORD saved = GetLastError();
  auto* open = ce::kernel::LookupHandleAs<ce::registry::RegistryKey>(reinterpret_cast<HANDLE>(key));
  // Removed only once it is found to be a registry key, so a handle of another kind stays open.
  BOOL removed = open && ce::kernel::RemoveHandle(reinterpret_cast<HANDLE>(key));
  SetLastError(saved);
  return removed ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
