// One pen or key action of the tool or the viewer on its way: the tool asks the server, the
// server pushes the event to the program whose window gets it, the program answers once it
// took the event from its queue, the server sends the next half (a tap's release, a key's
// up) the same way, and the tool gets its answer after the last. The delivery owns all of
// that: the tool's pending reply, which half is on its way and the push that awaits an answer,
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
  void Pushed(std::uint32_t seq) { push_ = seq; }
  // Whether the half on its way waits for the answer to the push `seq`; for one from `client`.
  bool Awaits(std::uint32_t seq) const { return push_ != 0 && push_ == seq; }
  bool AwaitsFrom(std::uint32_t client) const { return push_ != 0 && target_client_ == client; }

  // The half on its way is done (taken by its program, or not); TRUE when another follows.
  bool HalfDone(bool taken);
  // The outcome once the last half is done: a tap or key counts as its first half, since the
  // second often finds the window gone or disabled by what the first did (a box, a closed
  // program).
  kind::InputOutcome outcome() const { return dropped_ ? kind::InputOutcome::kDropped : kind::InputOutcome::kTaken; }
  // What the tool is told: the outcome and the target of the last half routed.
  protocol::ToolInput::Reply Reply(kind::InputOutcome outcome) const {
    return {outcome, target_window_, target_pid_, target_name_};
  }
  const Deferred<protocol::ToolInput>& tool() const { return tool_; }

  std::uint64_t timer = 0;  // the time-out's, 0: none

 private:
  Deferred<protocol::ToolInput> tool_;
  protocol::ToolInput action_;
  int step_ = 0;  // which half is on its way (taps and keys have two)
  bool dropped_ = false;
  std::uint32_t push_ = 0;
  std::uint32_t target_window_ = 0;
  std::uint32_t target_client_ = 0;
  std::uint32_t target_pid_ = 0;
  std::string target_name_;
};

}  // namespace devsim::server::window
