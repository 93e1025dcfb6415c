/*
 * Works out which window message an action's current half stands for and moves the delivery from
 * half to half until it settles. RoutedTo has to run before Pushed, which takes the client that
 * RoutedTo stored as the program to settle around.
 */
#include "window/input_delivery.h"

#include <ce/window.h>

namespace devsim::server::window {
namespace {

using kind::InputAction;

int Halves(InputAction a) { return a == InputAction::kTap || a == InputAction::kKey ? 2 : 1; }

}  // namespace

std::uint32_t InputDelivery::message() const {
  switch (action_.action) {
    case InputAction::kTap: return step_ == 0 ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case InputAction::kPress: return WM_LBUTTONDOWN;
    case InputAction::kMove: return WM_MOUSEMOVE;
    case InputAction::kRelease: return WM_LBUTTONUP;
    case InputAction::kKey: return step_ == 0 ? WM_KEYDOWN : WM_KEYUP;
    case InputAction::kKeyDown: return WM_KEYDOWN;
    case InputAction::kKeyUp: return WM_KEYUP;
  }
  return 0;
}

// Rests on the order of InputAction: the pen's actions are numbered up to kRelease and the key
// actions after it.
bool InputDelivery::pen() const { return action_.action <= InputAction::kRelease; }

void InputDelivery::RoutedTo(const Route& route, std::uint32_t pid, std::string program) {
  target_client_ = route.owner;
  // The tool is told where the action went: its first half's window, unless that went nowhere.
  if (target_window_ == 0) {
    target_window_ = route.window;
    target_pid_ = pid;
    target_name_ = std::move(program);
  }
  // With no push number set, Awaits matches no answer until Pushed stores the new one.
  push_ = 0;
  phase_ = Phase::kOnItsWay;
}

bool InputDelivery::HalfDone(bool taken) {
  if (!taken && step_ == 0) dropped_ = true;
  push_ = 0;
  ++step_;
  const bool more = step_ < Halves(action_.action);
  phase_ = more ? Phase::kOnItsWay : Phase::kSettling;
  return more;
}

}  // namespace devsim::server::window
