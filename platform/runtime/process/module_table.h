// The platform's own modules, carried by the runtime, and what they export.
#pragma once

#include <ce/process.h>

#include <string_view>

namespace ce::process {

struct ModuleExport {
  std::u16string_view name;  // exports are looked up by exact name
  FARPROC entry;
};

struct Module {
  std::u16string_view name;  // the platform's spelling, compared without regard to case
  const ModuleExport* exports;
  std::size_t export_count;
};

// The module a name passed to LoadLibraryW means ("coredll.dll", "\windows\COREDLL",
// "User32.DLL"), or nullptr.
const Module* FindModule(std::u16string_view name);

}  // namespace ce::process
