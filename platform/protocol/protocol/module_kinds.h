// Packet kinds of the platform's own modules ("coredll.dll", "User32.DLL"), which the runtime
// carries; the server only says, from the device's settings, whether a module or an export is
// there, and writes each call to the journal.
//
// Settings, in <root>/.devsim/services.ini (names match case-insensitively):
//   [modules]
//   coredll.dll = missing                          ; LoadLibraryW fails (ERROR_MOD_NOT_FOUND)
//   coredll.dll:AudioUpdateFromRegistry = missing  ; GetProcAddressW fails (ERROR_PROC_NOT_FOUND)
#pragma once

#include <cstdint>

#include "protocol/kinds.h"

namespace devsim::kind {

// Str16 module name as the program gave it, Str16 the platform's name of the module
// ("coredll.dll") -> (empty). Status ERROR_MOD_NOT_FOUND (126) when the settings leave it out.
constexpr std::uint32_t kModuleLoad = kProcessFirst + 0x80;

// Str16 module ("coredll.dll"), Str16 export name -> (empty). Status ERROR_PROC_NOT_FOUND (127)
// when the settings leave it out.
constexpr std::uint32_t kModuleExport = kProcessFirst + 0x81;

// Str16 module; no reply. The program released its module (FreeLibrary).
constexpr std::uint32_t kModuleFree = kProcessFirst + 0x82;

// Str16 module, Str16 export, Str8 what the call did; no reply. A call of an export, for the
// journal.
constexpr std::uint32_t kModuleCalled = kProcessFirst + 0x83;

}  // namespace devsim::kind
