// The devsim tool's and the viewer's window queries (no hello needed). Its input is in
// input.h; its registry and process requests are the programs' own, under kinds of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/input.h"
#include "protocol/window.h"

namespace devsim::kind {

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

// pid 0: the program of the foreground window. Deferred until that program waits for messages
// with nothing left to do (see WindowIdleProbe), so that a screen capture after input shows the
// program's answer. A pid that has no connection, or no foreground window, answers 1 at once.
struct ToolWaitIdle {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x04;
  std::uint32_t pid = 0;
  std::uint32_t timeout_ms = kind::kForever;  // host ms
  struct Reply {
    std::uint32_t idle = 0;  // 0 / 1
    template <class F> void Fields(F&& f) { f(idle); }
  };
  template <class F> void Fields(F&& f) { f(pid, timeout_ms); }
};

}  // namespace devsim::protocol
