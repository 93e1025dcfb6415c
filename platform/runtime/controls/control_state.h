// Each control's state, kept by the program beside its window. A handler holds the state by
// a shared pointer, so a parent that destroys the control while being told something leaves
// the handler with live memory; Alive() then says whether the window is still there.
#pragma once

#include <ce/window.h>

#include <memory>
#include <unordered_map>

namespace ce::controls {

template <class State>
class StateTable {
 public:
  std::shared_ptr<State> Find(HWND hwnd) const {
    auto it = states_.find(hwnd);
    return it == states_.end() ? nullptr : it->second;
  }
  std::shared_ptr<State> Make(HWND hwnd) {
    auto state = std::make_shared<State>();
    states_[hwnd] = state;
    return state;
  }
  void Drop(HWND hwnd) { states_.erase(hwnd); }
  bool Alive(HWND hwnd) const { return states_.count(hwnd) != 0; }

 private:
  std::unordered_map<HWND, std::shared_ptr<State>> states_;
};

// One table per control kind, never destroyed: a program's global objects may still use
// windows while exiting.
template <class State>
StateTable<State>& States() {
  static auto& table = *new StateTable<State>;
  return table;
}

// A press gives a control the focus unless it holds it. The window system is asked: a
// control's own flag misses the focus going to a window brought to the front.
inline void TakeFocus(HWND hwnd) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
}

// Index arguments are the platform's 32-bit ints: (WPARAM)-1 is -1.
inline int IntArg(WPARAM value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }
inline int IntArg(LPARAM value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

}  // namespace ce::controls
