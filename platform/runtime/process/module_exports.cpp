// What the platform's modules export. Each export is a plain function of its real signature;
// programs cast the address GetProcAddressW gives back to it.
#include <ce/window.h>

#include <cstdio>

#include "device/sound_settings.h"
#include "link/request.h"
#include "process/module_table.h"
#include "protocol/modules.h"

namespace ce::process {
namespace {

void Journal(std::u16string_view module, std::u16string_view name, std::string_view what) {
  ce::link::Post(devsim::protocol::ModuleCalled{std::u16string(module), std::u16string(name), std::string(what)});
}

// coredll.dll: the platform re-reads its sound settings (HKCU "ControlPanel\Volume"); the
// sound service applies them and writes what it applied to the journal.
BOOL WINAPI AudioUpdateFromRegistry() { return ce::device::ReloadSoundSettings(); }

// User32.DLL: the window system draws no translucency, so the call changes nothing on the
// screen; it is recorded so that a test can see it was made.
BOOL WINAPI SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) {
  char what[128];
  std::snprintf(what, sizeof what, "window %p, colour key 0x%06X, alpha %u, flags 0x%X: nothing to do here",
                static_cast<void*>(window), static_cast<unsigned>(key), static_cast<unsigned>(alpha),
                static_cast<unsigned>(flags));
  Journal(u"User32.DLL", u"SetLayeredWindowAttributes", what);
  return TRUE;
}

const ModuleExport kCoreExports[] = {
    {u"AudioUpdateFromRegistry", reinterpret_cast<FARPROC>(&AudioUpdateFromRegistry)},
};
const ModuleExport kUserExports[] = {
    {u"SetLayeredWindowAttributes", reinterpret_cast<FARPROC>(&SetLayeredWindowAttributes)},
};
const Module kModules[] = {
    {u"coredll.dll", kCoreExports, std::size(kCoreExports)},
    {u"User32.DLL", kUserExports, std::size(kUserExports)},
};

bool SameNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 0x20);
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 0x20);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

const Module* FindModule(std::u16string_view name) {
  // The platform looks its own modules up by file name, wherever the path points, and adds
  // ".dll" to a name without an extension.
  size_t slash = name.find_last_of(u"\\/");
  if (slash != std::u16string_view::npos) name.remove_prefix(slash + 1);
  for (const Module& m : kModules) {
    if (SameNoCase(name, m.name)) return &m;
    std::u16string_view stem = m.name.substr(0, m.name.size() - 4);
    if (name.find(u'.') == std::u16string_view::npos && SameNoCase(name, stem)) return &m;
  }
  return nullptr;
}

}  // namespace ce::process
