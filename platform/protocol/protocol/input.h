// Input: the tool's and the viewer's pen and key actions, and the events the server pushes to
// the program that gets them.
//
// A press on a window behind brings its program to the front; the task bar takes its own
// input (the server answers for it); a program that has 64 events it has not taken yet gets no
// more (they are dropped) until it takes them.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::kind {

enum class InputAction : std::uint32_t {
  kTap = 0,      // press then release at X Y
  kPress = 1,    // pen down at X Y
  kMove = 2,     // pen moves to X Y (held)
  kRelease = 3,  // pen up at X Y
  kKey = 4,      // key down then key up
  kKeyDown = 5,
  kKeyUp = 6,
};

enum class InputOutcome : std::uint32_t {
  kHandled = 0,   // the target program took every event and is idle again
  kDropped = 1,   // no window to get it, a disabled window, or its program dropped it
  kTimedOut = 2,  // not handled, or the device not settled, when the time-out came
  kBlocked = 3,   // the target blocked in a wait (a sleep, a wait for another program)
};

}  // namespace devsim::kind

namespace devsim::protocol {

// One pen or key action of the tool. The reply comes once the target has handled the event and
// every program of the device is idle or blocked (clock.h), so that what the screen shows next
// is the answer; at once when it is dropped. A target that blocks before it takes the event, or
// in its handler, makes the outcome kBlocked: what is left of the action is queued for it and
// the reply does not wait for its wait to end. A tap or key is delivered half by half (the
// second half routed and pushed once the first was handled) and answered after both; its
// outcome is that of its first half when that was dropped, since the second often finds the
// window closed or disabled by what the first did. Pen coordinates outside the screen, an
// unknown action and a key code outside 1..255 are refused (status 87).
struct ToolInput {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x00;
  kind::InputAction action = kind::InputAction::kTap;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t virtual_key = 0;
  std::uint32_t timeout_ms = kind::kForever;  // host ms
  struct Reply {
    kind::InputOutcome outcome = kind::InputOutcome::kDropped;
    std::uint32_t window = 0;  // the target window (0: none)
    std::uint32_t pid = 0;     // its program (0: none, or the server's own window)
    std::string program;
    std::string blocked_in;    // kBlocked: the wait it is in ("Sleep", "WaitForSingleObject", ...)
    template <class F> void Fields(F&& f) { f(outcome, window, pid, program, blocked_in); }
  };
  template <class F> void Fields(F&& f) { f(action, x, y, virtual_key, timeout_ms); }
};

// One event for the program that gets it. The window is the capturing window, the top-level
// window under the point (the program finds its child under the point) or, for keys, the focus
// window. Answered once GetMessage or PeekMessage(PM_REMOVE) takes it out.
struct InputEvent {
  static constexpr std::uint32_t kKind = kind::kInputFirst + 0x01;
  std::uint32_t window = 0;
  // WM_LBUTTONDOWN 0x201, WM_LBUTTONUP 0x202, WM_MOUSEMOVE 0x200, WM_KEYDOWN 0x100, WM_KEYUP 0x101
  std::uint32_t message = 0;
  std::int32_t x = 0;  // screen; 0 for keys
  std::int32_t y = 0;
  std::uint32_t wparam = 0;  // the virtual key, or for the pen MK_LBUTTON 0x1 while it is down
  struct Answer {
    bool taken = false;  // FALSE: the program dropped it, its window being gone
    template <class F> void Fields(F&& f) { f(taken); }
  };
  template <class F> void Fields(F&& f) { f(window, message, x, y, wparam); }
};

}  // namespace devsim::protocol
