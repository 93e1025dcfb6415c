/*
 * Maps a class name or a predefined atom to an entry of one fixed table, and registers a window
 * class from that entry on request. Looking up and registering both go through Match, so they
 * agree on what a system class is.
 */
#include "controls/system_classes.h"

#include <ce/controls.h>
#include <ce/wstr.h>

#include "controls/procedures.h"
#include "protocol/resource_image.h"

namespace ce::controls {
namespace {

struct SystemClass {
  LPCWSTR name;
  WNDPROC proc;
};

constexpr SystemClass kClasses[] = {
    {u"BUTTON", ButtonProc},
    {u"EDIT", EditProc},
    {u"STATIC", StaticProc},
    {u"COMBOBOX", ComboBoxProc},
    {u"ComboLBox", ComboListProc},
    {u"msctls_progress32", ProgressProc},
    {u"SysListView32", ListViewProc},
};

// An atom is one a dialog template names a control class by.
const SystemClass* Match(LPCWSTR name) {
  auto value = reinterpret_cast<std::uintptr_t>(name);
  // A value this small is an atom, not a pointer, and must not be read as text. It becomes a name
  // first and is then searched for like any other.
  if (value < 0x10000) {
    name = nullptr;
    for (const devsim::resources::PredefinedClass& p : devsim::resources::kPredefinedClasses)
      if (p.atom == value) name = p.name;
    if (!name) return nullptr;
  }
  for (const SystemClass& c : kClasses) {
    if (_wcsicmp(c.name, name) == 0) return &c;
  }
  return nullptr;
}

}  // namespace

LPCWSTR SystemClassName(LPCWSTR name) {
  const SystemClass* c = name ? Match(name) : nullptr;
  return c ? c->name : nullptr;
}

bool RegisterSystemClass(LPCWSTR name) {
  const SystemClass* c = Match(name);
  if (!c) return false;
  win::WindowClass wc;
  wc.name = c->name;
  wc.proc = c->proc;
  wc.cursor = LoadCursorW(nullptr, IDC_ARROW);
  win::AddClass(std::move(wc));
  return true;
}

// Goes by the window procedure, not the class name; a window without a class keeps the pen.
bool LetsPenThrough(const win::Window& w) {
  return w.window_class && w.window_class->proc == StaticProc && !(w.style & SS_NOTIFY);
}

}  // namespace ce::controls
