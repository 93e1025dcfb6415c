#include "controls/system_classes.h"

#include <ce/controls.h>
#include <ce/wstr.h>

#include "controls/procedures.h"

namespace ce::controls {
namespace {

struct SystemClass {
  LPCWSTR name;
  WNDPROC proc;
  ATOM predefined;  // the atom a dialog template names it by, 0 for none
};

constexpr SystemClass kClasses[] = {
    {u"BUTTON", ButtonProc, 0x0080},
    {u"EDIT", EditProc, 0x0081},
    {u"STATIC", StaticProc, 0x0082},
    {u"COMBOBOX", ComboBoxProc, 0x0085},
    {u"ComboLBox", ComboListProc, 0},
    {u"msctls_progress32", ProgressProc, 0},
    {u"SysListView32", ListViewProc, 0},
};

const SystemClass* Match(LPCWSTR name) {
  auto value = reinterpret_cast<std::uintptr_t>(name);
  for (const SystemClass& c : kClasses) {
    if (value < 0x10000 ? c.predefined != 0 && c.predefined == value : _wcsicmp(c.name, name) == 0) return &c;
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

bool LetsPenThrough(const win::Window& w) {
  return w.window_class && w.window_class->proc == StaticProc && !(w.style & SS_NOTIFY);
}

}  // namespace ce::controls
