/*
 * Answers where the keyboard focus may go in a dialog, working from the window records: the order
 * of a dialog's children is the tab order, and their styles mark tab stops and groups. The
 * searches for a next control wrap around and pass over hidden or disabled ones. Only the default
 * button search and the focus helpers send messages or change the focus.
 */
#include "dialog/dialog_walk.h"

#include <ce/controls.h>

#include <algorithm>
#include <vector>

#include "window/window_record.h"

namespace ce::dlg {
namespace {

// Returns a copy, so a control that changes the dialog's children while answering a message
// doesn't disturb a caller's loop.
std::vector<HWND> Controls(HWND dialog) {
  const win::Window* w = win::Find(dialog);
  return w ? w->children : std::vector<HWND>{};
}

bool Usable(HWND hwnd) {
  const win::Window* w = win::Find(hwnd);
  return w && w->visible() && w->enabled();
}

DWORD StyleOf(HWND hwnd) {
  const win::Window* w = win::Find(hwnd);
  return w ? w->style : 0;
}

}  // namespace

bool IsWithin(HWND dialog, HWND hwnd) {
  for (const win::Window* w = win::Find(hwnd); w; w = w->parent ? win::Find(w->parent) : nullptr) {
    if (w->hwnd == dialog) return true;
  }
  return false;
}

// Climbs from the window to the ancestor whose parent is the dialog. The dialog itself gives NULL
// unless it is its own ancestor's child.
HWND ControlOf(HWND dialog, HWND hwnd) {
  for (const win::Window* w = win::Find(hwnd); w; w = w->parent ? win::Find(w->parent) : nullptr) {
    if (w->parent == dialog) return w->hwnd;
  }
  return nullptr;
}

HWND NextTabStop(HWND dialog, HWND from, bool previous) {
  std::vector<HWND> controls = Controls(dialog);
  if (previous) std::reverse(controls.begin(), controls.end());
  std::size_t n = controls.size();
  std::size_t start = std::find(controls.begin(), controls.end(), from) - controls.begin();
  for (std::size_t step = 1; step <= n; ++step) {
    // With three controls and `from` last (start 2), the steps try 0, 1, then 2, so `from` itself
    // comes last. When `from` isn't found, start equals n and the search begins at index 0.
    HWND c = controls[(start == n ? step - 1 : start + step) % n];
    if ((StyleOf(c) & WS_TABSTOP) && Usable(c)) return c;
  }
  return nullptr;
}

HWND NextInGroup(HWND dialog, HWND from, bool previous) {
  std::vector<HWND> controls = Controls(dialog);
  auto at = std::find(controls.begin(), controls.end(), from);
  if (at == controls.end()) return nullptr;
  // The group runs from a WS_GROUP control up to the next one.
  auto first = at;
  while (first != controls.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != controls.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
  std::vector<HWND> group(first, last);
  std::size_t n = group.size();
  std::size_t index = static_cast<std::size_t>(at - first);
  for (std::size_t step = 1; step < n; ++step) {
    // Adding n before subtracting keeps the unsigned index from wrapping: in a group of 4, one
    // step back from 0 is 3.
    HWND c = group[previous ? (index + n - step) % n : (index + step) % n];
    if (Usable(c)) return c;
  }
  return from;
}

HWND DefaultPushButton(HWND dialog) {
  for (HWND c : Controls(dialog)) {
    if (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) return c;
  }
  return nullptr;
}

void FocusByKey(HWND control) {
  SetFocus(control);
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
}

void ShowKeepingFocus(HWND dialog) {
  // Read before the dialog is shown, because showing it can move the focus.
  HWND focus = GetFocus();
  ShowWindow(dialog, SW_SHOWNORMAL);
  SetFocus(focus && IsWithin(dialog, focus) ? focus : dialog);
}

}  // namespace ce::dlg
