// The devsim tool's and the viewer's window queries (no hello needed). Its input is in
// input.h; its registry and process requests are the programs' own, under kinds of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/input.h"
#include "protocol/window.h"

namespace devsim::kind {

// The status of a request that names a program the device does not run (ERROR_NOT_FOUND).
constexpr std::uint32_t kNoSuchProgram = 1168;

enum class WaitFor : std::uint32_t {
  kExists = 0,   // a top-level window of the class exists (hidden or not)
  kGone = 1,     // no top-level window of the class exists
  kVisible = 2,  // a visible top-level window of the class exists
};

}  // namespace devsim::kind

namespace devsim::protocol {

// Top-level windows from the top of the z-order down, each followed by its child windows
// (depth first).
struct ToolListWindows {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x01;
  struct Reply {
    std::vector<WindowInfo> windows;
    template <class F> void Fields(F&& f) { f(windows); }
  };
  template <class F> void Fields(F&&) {}
};

// Deferred until the condition holds for the class (not empty) or the time-out (host ms).
struct ToolWaitWindow {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x02;
  kind::WaitFor condition = kind::WaitFor::kExists;
  std::u16string class_name;
  std::uint32_t timeout_ms = kind::kForever;
  struct Reply {
    std::uint32_t came = 0;    // 0 / 1
    std::uint32_t window = 0;  // the one found; 0 for kGone or a time-out
    template <class F> void Fields(F&& f) { f(came, window); }
  };
  template <class F> void Fields(F&& f) { f(condition, class_name, timeout_ms); }
};

// Every visible top-level window is invalidated whole and the server redraws its own.
struct ToolInvalidateAll {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x03;
  using Reply = Empty;
  template <class F> void Fields(F&&) {}
};

// Deferred until the programs have nothing left to do that they would do by themselves: each
// is idle (its timers may still come) or blocked in a wait without a time-out of its own (a
// sleep or a timed wait is not done yet). pid 0 and no name: every program of the device;
// else the programs of that pid or that name ("homemenu.exe", case-insensitively, ".exe" may
// be left out); one that has ended has nothing left to do. Status kNoSuchProgram when the
// device never ran a program of that pid or name.
struct ToolWaitIdle {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x04;
  std::uint32_t pid = 0;
  std::string name;
  std::uint32_t timeout_ms = kind::kForever;  // host ms
  struct Reply {
    std::uint32_t idle = 0;  // 0 / 1
    template <class F> void Fields(F&& f) { f(idle); }
  };
  template <class F> void Fields(F&& f) { f(pid, name, timeout_ms); }
};

// A message for the top-level window of a class (the top one of the z-order when there are
// several), from the tool. Status ERROR_INVALID_WINDOW_HANDLE (1400) when no window has the
// class, ERROR_INVALID_PARAMETER (87) for an empty or overlong class name.
struct ToolMessage {
  std::u16string class_name;
  std::uint32_t message = 0;
  std::uint64_t wparam = 0;
  std::int64_t lparam = 0;
  std::uint32_t timeout_ms = kind::kForever;  // host ms
  template <class F> void Fields(F&& f) { f(class_name, message, wparam, lparam, timeout_ms); }
};

// What became of a tool's message: the outcomes of input (kHandled once the target has handled
// it and the device is idle or blocked, kBlocked when the target waits in a wait and the
// message waits in its queue, kTimedOut), and where it went.
struct ToolMessageReply {
  kind::InputOutcome outcome = kind::InputOutcome::kHandled;
  std::int64_t result = 0;  // a send's: what the window procedure returned
  std::uint32_t window = 0;
  std::uint32_t pid = 0;
  std::string program;
  std::string blocked_in;  // kBlocked: the wait its program is in
  template <class F> void Fields(F&& f) { f(outcome, result, window, pid, program, blocked_in); }
};

// Posted to the window's queue, as PostMessage does.
struct ToolPostMessage : ToolMessage {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x05;
  using Reply = ToolMessageReply;
};

// Sent, as SendMessage does: its result comes back once the window procedure returned.
struct ToolSendMessage : ToolMessage {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x06;
  using Reply = ToolMessageReply;
};

}  // namespace devsim::protocol
