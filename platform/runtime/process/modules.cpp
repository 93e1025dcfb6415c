#include <ce/process.h>

#include <map>
#include <string>

#include "link/request.h"
#include "process/module_table.h"
#include "protocol/modules.h"

namespace {

using ce::process::Module;
namespace protocol = devsim::protocol;

// A module handle is the address of the module's entry; the count says how often the program
// loaded it and has not freed it yet.
std::map<const Module*, unsigned>& Counts() {
  static std::map<const Module*, unsigned> counts;
  return counts;
}

HMODULE HandleOf(const Module* module) { return reinterpret_cast<HMODULE>(const_cast<Module*>(module)); }

// The loaded module behind a handle, or nullptr.
const Module* FindLoaded(HMODULE handle) {
  for (auto& [module, count] : Counts())
    if (HandleOf(module) == handle && count > 0) return module;
  return nullptr;
}

// Without a device server every module is there; with one, the device's settings decide.
template <class R>
DWORD Ask(const R& request) {
  return ce::link::Call(request, nullptr, ERROR_SUCCESS);
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR name) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::u16string_view text(name);
  if (text.size() > MAX_PATH) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  const Module* module = ce::process::FindModule(text);
  if (!module) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  if (DWORD error = Ask(protocol::ModuleLoad{std::u16string(text), std::u16string(module->name)})) {
    SetLastError(error);
    return nullptr;
  }
  ++Counts()[module];
  return HandleOf(module);
}

FARPROC GetProcAddressW(HMODULE handle, LPCWSTR name) {
  const Module* module = FindLoaded(handle);
  if (!module) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // A value below 0x10000 is an ordinal; the platform's modules are looked up by name only.
  if (reinterpret_cast<ULONG_PTR>(name) < 0x10000) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  std::u16string_view text(name);
  for (std::size_t i = 0; i < module->export_count; ++i) {
    if (module->exports[i].name != text) continue;
    if (DWORD error = Ask(protocol::ModuleExport{std::u16string(module->name), std::u16string(text)})) {
      SetLastError(error);
      return nullptr;
    }
    return module->exports[i].entry;
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

FARPROC GetProcAddressA(HMODULE handle, LPCSTR name) {
  if (reinterpret_cast<ULONG_PTR>(name) < 0x10000) return GetProcAddressW(handle, reinterpret_cast<LPCWSTR>(name));
  std::u16string wide;
  for (const char* p = name; *p && wide.size() <= 1024; ++p) wide += static_cast<char16_t>(static_cast<unsigned char>(*p));
  return GetProcAddressW(handle, wide.c_str());
}

BOOL FreeLibrary(HMODULE handle) {
  const Module* module = FindLoaded(handle);
  if (!module) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  --Counts()[module];
  ce::link::Post(protocol::ModuleFree{std::u16string(module->name)});
  return TRUE;
}

HMODULE GetModuleHandleW(LPCWSTR name) {
  if (name) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // Only ever handed back to the platform: any address of the program serves.
  static int program_tag;
  return reinterpret_cast<HMODULE>(&program_tag);
}
