#include <ce/registry.h>

#include <cstring>

#include "link/connection.h"
#include "protocol/registry_kinds.h"
#include "registry/registry_key.h"

namespace {

using ce::registry::KeyPath;
using devsim::wire::Packet;
using devsim::wire::Reader;
using devsim::wire::Writer;

// The registry lives in the device server: without one there is no key to open.
LONG Request(std::uint32_t kind, const Writer& payload, Packet* reply) {
  ce::link::Connection* c = ce::link::Connection::Get();
  if (!c) return ERROR_CANTOPEN;
  Packet p;
  if (c->Call(kind, payload, &p)) {
    if (reply) *reply = std::move(p);
    return ERROR_SUCCESS;
  }
  return p.header.status != 0 ? static_cast<LONG>(p.header.status) : static_cast<LONG>(ERROR_INVALID_PARAMETER);
}

// A value name, bounded so that a request always fits in a packet; nothing when too long.
bool ValueName(LPCWSTR name, std::u16string_view* out) {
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

Writer KeyRequest(const KeyPath& key) {
  Writer w;
  w.U32(key.root).Str16(key.path);
  return w;
}

LONG OpenKey(HKEY key, LPCWSTR sub_key, bool create, PHKEY result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, sub_key, &target)) return error;
  Packet reply;
  Writer w = KeyRequest(target);
  w.U8(create ? 1 : 0);
  if (LONG error = Request(devsim::kind::kRegOpenKey, w, &reply)) return error;
  Reader r(reply);
  DWORD how = r.U32();
  if (r.failed()) return ERROR_INVALID_DATA;
  DWORD saved = GetLastError();
  HANDLE handle = ce::kernel::AddHandle(std::make_unique<ce::registry::RegistryKey>(std::move(target)));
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

LONG RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, nullptr, &target)) return error;
  std::u16string_view name;
  if (!ValueName(value_name, &name)) return ERROR_FILE_NOT_FOUND;
  Packet reply;
  Writer w = KeyRequest(target);
  w.Str16(name);
  if (LONG error = Request(devsim::kind::kRegQueryValue, w, &reply)) return error;
  Reader r(reply);
  DWORD stored_type = r.U32();
  std::vector<std::uint8_t> bytes = r.Bytes();
  if (r.failed()) return ERROR_INVALID_DATA;
  if (type) *type = stored_type;
  DWORD needed = static_cast<DWORD>(bytes.size());
  if (!data) {
    if (size) *size = needed;
    return ERROR_SUCCESS;
  }
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (needed) std::memcpy(data, bytes.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR value_name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  if ((!data && size) || size > devsim::kind::kRegMaxDataBytes) return ERROR_INVALID_PARAMETER;
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, nullptr, &target)) return error;
  std::u16string_view name;
  if (!ValueName(value_name, &name)) return ERROR_INVALID_PARAMETER;
  Writer w = KeyRequest(target);
  w.Str16(name).U32(type).Bytes(data, size);
  return Request(devsim::kind::kRegSetValue, w, nullptr);
}

LONG RegDeleteValueW(HKEY key, LPCWSTR value_name) {
  KeyPath target;
  if (LONG error = ce::registry::Locate(key, nullptr, &target)) return error;
  std::u16string_view name;
  if (!ValueName(value_name, &name)) return ERROR_FILE_NOT_FOUND;
  Writer w = KeyRequest(target);
  w.Str16(name);
  return Request(devsim::kind::kRegDeleteValue, w, nullptr);
}

LONG RegCloseKey(HKEY key) {
  auto value = reinterpret_cast<ULONG_PTR>(key);
  if (value == devsim::kind::kRootCurrentUser || value == devsim::kind::kRootLocalMachine) return ERROR_SUCCESS;
  DWORD saved = GetLastError();
  auto* open = ce::kernel::LookupHandleAs<ce::registry::RegistryKey>(reinterpret_cast<HANDLE>(key));
  BOOL removed = open && ce::kernel::RemoveHandle(reinterpret_cast<HANDLE>(key));
  SetLastError(saved);
  return removed ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
