// One pen or key action of the tool or the viewer on its way: the tool asks the server, the
// server pushes the event to the program whose window gets it, the program answers once it
// took the event from its queue, the server waits until that program has handled it (it is
// idle or blocked again), sends the next half (a tap's release, a key's up) the same way, and
// the tool gets its answer once the last half is handled and the device has settled. A target
// that blocks gets what is left of the action at once, queued for when its wait ends. The
// delivery owns all of that: the tool's pending reply, which half is on its way and how far,
// where it went, and the time-out.
#pragma once

#include <cstdint>
#include <string>

#include "core/call.h"
#include "protocol/input.h"
#include "window/window_model.h"

namespace devsim::server::window {

class InputDelivery {
 public:
  enum class Phase {
    kOnItsWay,  // the half is pushed; its program has not taken it yet
    kHandling,  // taken; its program has not finished with it yet
    kSettling,  // every half given: the device has yet to settle
  };

  InputDelivery(Deferred<protocol::ToolInput> tool, const protocol::ToolInput& action)
      : tool_(tool), action_(action) {}

  // The half on its way: its message (WM_LBUTTONDOWN, WM_KEYUP, ...), whether it is the pen's,
  // and where and which key.
  std::uint32_t message() const;
  bool pen() const;
  int x() const { return action_.x; }
  int y() const { return action_.y; }
  std::uint32_t virtual_key() const { return action_.virtual_key; }

  // Where the half on its way goes: the route, and the pid and name of its window's program.
  void RoutedTo(const Route& route, std::uint32_t pid, std::string program);
  std::uint32_t target_client() const { return target_client_; }
  // The half was pushed to the target's program as `seq`.
  void Pushed(std::uint32_t seq) {
    push_ = seq;
    phase_ = Phase::kOnItsWay;
    program_client_ = target_client_;
  }
  // The last program a half was pushed to, whose answer the device settles around (0: none).
  std::uint32_t program_client() const { return program_client_; }
  // Whether the half on its way waits for the answer to the push `seq`; for one from `client`.
  bool Awaits(std::uint32_t seq) const { return phase_ == Phase::kOnItsWay && push_ != 0 && push_ == seq; }
  bool AwaitsFrom(std::uint32_t client) const { return phase_ != Phase::kSettling && target_client_ == client; }
  Phase phase() const { return phase_; }
  // The target took the half on its way; it is handling it.
  void Taken() {
    push_ = 0;
    phase_ = Phase::kHandling;
  }

  // The half on its way is done (handled by its program, or not taken); TRUE when another
  // follows, FALSE when every half is given and the device is to settle.
  bool HalfDone(bool taken);
  // A tap or key counts as dropped when its first half was, since the second often finds the
  // window gone or disabled by what the first did (a box, a closed program).
  bool dropped() const { return dropped_; }
  // What the tool is told: the outcome and where the action went (the first half's window,
  // unless that went nowhere).
  protocol::ToolInput::Reply Reply(kind::InputOutcome outcome) const {
    return {outcome, target_window_, target_pid_, target_name_, ""};
  }
  const Deferred<protocol::ToolInput>& tool() const { return tool_; }

  std::uint64_t timer = 0;  // the time-out's, 0: none

 private:
  Deferred<protocol::ToolInput> tool_;
  protocol::ToolInput action_;
  int step_ = 0;  // which half is on its way (taps and keys have two)
  Phase phase_ = Phase::kOnItsWay;
  bool dropped_ = false;
  std::uint32_t push_ = 0;
  std::uint32_t target_window_ = 0;
  std::uint32_t target_client_ = 0;
  std::uint32_t program_client_ = 0;
  std::uint32_t target_pid_ = 0;
  std::string target_name_;
};

}  // namespace devsim::server::window
