/*
 * Keeps the program's window classes and windows in one process-wide set of tables. Classes are
 * searched by name or atom, and a system class is registered on its first lookup. Windows are
 * owned by a map keyed by the handle's 32-bit id, with a separate list for those without a parent,
 * so Add and Remove must keep the two in step.
 */
#include <ce/wstr.h>

#include <algorithm>
#include <map>

#include "controls/system_classes.h"
#include "window/window_record.h"

namespace ce::win {
namespace {

struct Tables {
  std::vector<std::shared_ptr<WindowClass>> classes;
  ATOM next_atom = 0xC000;  // the platform's range of registered class atoms
  std::map<std::uint32_t, std::unique_ptr<Window>> windows;
  std::vector<HWND> top_levels;
  std::uint32_t next_local_id = 0x00010000;
};

Tables& tables() {
  // Never destroyed: a program's global objects may still use windows while exiting.
  static auto& t = *new Tables;
  return t;
}

// An atom travels in the pointer itself: a value such as 0xC001 is below 0x10000 and must not be
// read as a string.
bool IsAtom(LPCWSTR name) { return reinterpret_cast<std::uintptr_t>(name) < 0x10000; }

std::shared_ptr<const WindowClass> Lookup(LPCWSTR name) {
  for (const auto& c : tables().classes) {
    if (IsAtom(name) ? c->atom == reinterpret_cast<std::uintptr_t>(name) : _wcsicmp(c->name.c_str(), name) == 0) return c;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const WindowClass> FindClass(LPCWSTR name) {
  if (!name) return nullptr;
  if (auto found = Lookup(name)) return found;
  // The platform's own classes exist in every program: each is made when first asked for.
  LPCWSTR system = controls::SystemClassName(name);
  if (!system || !controls::RegisterSystemClass(system)) return nullptr;
  return Lookup(system);
}

ATOM AddClass(WindowClass window_class) {
  window_class.atom = tables().next_atom++;
  tables().classes.push_back(std::make_shared<WindowClass>(std::move(window_class)));
  return tables().classes.back()->atom;
}

bool RemoveClass(LPCWSTR name) {
  auto found = FindClass(name);
  if (!found) return false;
  auto& list = tables().classes;
  // Windows of this class hold their own shared pointer to it, so it outlives its removal from the
  // list.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c == found; }), list.end());
  return true;
}

Window* Find(HWND hwnd) {
  auto& windows = tables().windows;
  auto it = windows.find(IdOf(hwnd));
  return it == windows.end() ? nullptr : it->second.get();
}

Window& Add(std::unique_ptr<Window> window) {
  // The reference is taken before the move and stays valid, as only the pointer to the window
  // changes hands.
  Window& w = *window;
  if (!w.parent) tables().top_levels.push_back(w.hwnd);
  tables().windows[IdOf(w.hwnd)] = std::move(window);
  return w;
}

void Remove(HWND hwnd) {
  auto& tops = tables().top_levels;
  tops.erase(std::remove(tops.begin(), tops.end(), hwnd), tops.end());
  tables().windows.erase(IdOf(hwnd));
}

std::vector<HWND> TopLevels() { return tables().top_levels; }

HWND TopLevelOf(HWND hwnd) {
  // Climbs by parent, not owner, so an owned window is its own top level.
  Window* w = Find(hwnd);
  while (w && w->parent) w = Find(w->parent);
  return w ? w->hwnd : nullptr;
}

std::uint32_t NextLocalId() { return tables().next_local_id++; }

}  // namespace ce::win
