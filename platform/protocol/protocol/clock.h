// The device clock's messages: what a program tells the server of its waits, the server's
// wake-up, and the tool's look at the clock and its moves.
//
// Idle and blocked. A program is idle while it waits for messages (GetMessage, WaitMessage, a
// modal loop) with nothing left to do: no message that it would take, no paint, no timer due.
// It is blocked while the server holds back the reply to one of its requests: a Sleep, a wait
// on an event or a process, a send to another program (which still answers sends made to it
// meanwhile). A program the device started counts as busy from its start until it first says
// it is idle or blocks, so that one not connected yet holds the clock too.
//
// The virtual clock (a device booted with DEVSIM_CLOCK=virtual) stands still while any program
// is busy; once every program is idle or blocked it jumps to the earliest deadline the server
// holds (a sleep's end, a program's next timer, a wait's time-out, a tool's `clock advance`),
// and everything due then happens. On the scaled clock, device time passes by itself.
#pragma once

#include <cstdint>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::kind {

enum class ClockMode : std::uint32_t {
  kScaled = 0,
  kVirtual = 1,
};

}  // namespace devsim::kind

namespace devsim::protocol {

// The program waits for messages with nothing to do. `seen` is the seq of the last packet the
// server pushed that it has read: one pushed after that is not handled yet, and the program
// counts as busy until it says idle again. Any other packet of the program counts as busy too.
struct ProgramIdle {
  static constexpr std::uint32_t kKind = kind::kCoreFirst + 0x07;  // past kMalformed (0x0005)
  std::uint32_t seen = 0;
  std::uint64_t timer_due = 0;  // device ms of its next timer, 0: none
  using Reply = NoReply;
  template <class F> void Fields(F&& f) { f(seen, timer_due); }
};

// To an idle program whose next timer is due. No answer.
struct ClockWake {
  static constexpr std::uint32_t kKind = kind::kCoreFirst + 0x05;
  template <class F> void Fields(F&&) {}
};

// Sleep: answered once the device clock is `ms` further on (kWaitForever: never). The
// program is blocked meanwhile and handles nothing (what comes waits in its queue).
struct ClockSleep {
  static constexpr std::uint32_t kKind = kind::kCoreFirst + 0x06;
  std::uint32_t ms = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(ms); }
};

// ---- The devsim tool's (no hello needed). --------------------------------------------------

struct ToolClock {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x10;
  struct Reply {
    std::uint64_t now_ms = 0;
    kind::ClockMode mode = kind::ClockMode::kScaled;
    std::uint64_t scale_millionths = 0;  // the scaled clock's DEVSIM_TIME_SCALE times 10^6
    template <class F> void Fields(F&& f) { f(now_ms, mode, scale_millionths); }
  };
  template <class F> void Fields(F&&) {}
};

// Moves the device clock `ms` on: the virtual clock goes there through every deadline on the
// way (each handled as its time comes, as if that time had passed); on the scaled clock the
// answer waits until that much device time has passed. Answered once the clock is there and
// every program is idle or blocked, or after timeout_ms of host time (settled 0).
struct ToolClockAdvance {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x11;
  std::uint32_t ms = 0;
  std::uint32_t timeout_ms = kind::kForever;  // host ms
  struct Reply {
    std::uint64_t now_ms = 0;
    bool settled = false;
    template <class F> void Fields(F&& f) { f(now_ms, settled); }
  };
  template <class F> void Fields(F&& f) { f(ms, timeout_ms); }
};

// A tool that takes part in the virtual clock: while it holds it, the clock moves only by its
// (or another holder's) ToolClockAdvance, so that a test can look at the device between two
// deadlines. The hold ends with `hold` 0 or the connection. Refused on the scaled clock
// (ERROR_NOT_SUPPORTED 50).
struct ToolClockHold {
  static constexpr std::uint32_t kKind = kind::kToolFirst + 0x12;
  bool hold = true;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(hold); }
};

}  // namespace devsim::protocol
