#include "dialog/dialog_record.h"

#include <map>

namespace ce::dlg {
namespace {

std::map<HWND, Dialog>& dialogs() {
  // Never destroyed: a program's global objects may still use dialogs while exiting.
  static auto& d = *new std::map<HWND, Dialog>;
  return d;
}

}  // namespace

Dialog* FindDialog(HWND hwnd) {
  auto it = dialogs().find(hwnd);
  return it == dialogs().end() ? nullptr : &it->second;
}

Dialog& AddDialog(HWND hwnd) { return dialogs()[hwnd]; }

void RemoveDialog(HWND hwnd) {
  auto it = dialogs().find(hwnd);
  if (it == dialogs().end()) return;
  if (it->second.own_font) DeleteObject(it->second.own_font);
  dialogs().erase(it);
}

}  // namespace ce::dlg
