// The messages of the platform's own modules ("coredll.dll", "User32.DLL"), which the runtime
// carries; the server only says, from the device's settings, whether a module or an export is
// there, and writes each call to the journal.
//
// Settings, in <root>/.devsim/services.ini (names match case-insensitively):
//   [modules]
//   coredll.dll = missing                          ; LoadLibraryW fails (ERROR_MOD_NOT_FOUND)
//   coredll.dll:AudioUpdateFromRegistry = missing  ; GetProcAddressW fails (ERROR_PROC_NOT_FOUND)
#pragma once

#include <cstdint>
#include <string>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::protocol {

// asked: the module name as the program gave it; module: the platform's name of it
// ("coredll.dll"). Status ERROR_MOD_NOT_FOUND (126) when the settings leave it out.
struct ModuleLoad {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x80;
  std::u16string asked;
  std::u16string module;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(asked, module); }
};

// Status ERROR_PROC_NOT_FOUND (127) when the settings leave the export out.
struct ModuleExport {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x81;
  std::u16string module;
  std::u16string name;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(module, name); }
};

// The program released its module (FreeLibrary).
struct ModuleFree {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x82;
  std::u16string module;
  using Reply = NoReply;
  template <class F> void Fields(F&& f) { f(module); }
};

// A call of an export, for the journal: what it did.
struct ModuleCalled {
  static constexpr std::uint32_t kKind = kind::kProcessFirst + 0x83;
  std::u16string module;
  std::u16string name;
  std::string what;
  using Reply = NoReply;
  template <class F> void Fields(F&& f) { f(module, name, what); }
};

}  // namespace devsim::protocol
