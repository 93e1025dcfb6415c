// The named objects area's messages: events shared between programs, and waits on them.
//
// An event lives in the server and is named by the id the server gave it; each program holds
// references to it (one per handle). A named event goes away with its last reference, and a
// program that is gone drops all of its references and its waits.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::kind {

constexpr std::uint32_t kEventPulse = 1;
constexpr std::uint32_t kEventReset = 2;
constexpr std::uint32_t kEventSet = 3;

}  // namespace devsim::kind

namespace devsim::protocol {

constexpr std::size_t kMaxEventNameChars = 260;  // MAX_PATH

// name empty: unnamed. When a named event of that name was there, the reset and initial state
// of the request are ignored. Status ERROR_INVALID_PARAMETER (87) for a name longer than
// kMaxEventNameChars.
struct EventCreate {
  static constexpr std::uint32_t kKind = kind::kObjectFirst + 0x00;
  bool manual_reset = false;
  bool initially_set = false;
  std::u16string name;
  struct Reply {
    std::uint32_t event = 0;
    bool existed = false;
    template <class F> void Fields(F&& f) { f(event, existed); }
  };
  template <class F> void Fields(F&& f) { f(manual_reset, initially_set, name); }
};

// function: kEventPulse, kEventReset or kEventSet. Status ERROR_INVALID_HANDLE (6) for an event
// the program holds no reference to.
struct EventModify {
  static constexpr std::uint32_t kKind = kind::kObjectFirst + 0x01;
  std::uint32_t event = 0;
  std::uint32_t function = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(event, function); }
};

// The reply is deferred until the event is signalled or the time (device ms) runs out.
// Status ERROR_INVALID_HANDLE (6) as above.
struct EventWait {
  static constexpr std::uint32_t kKind = kind::kObjectFirst + 0x02;
  std::uint32_t event = 0;
  std::uint32_t timeout_ms = kind::kWaitForever;
  struct Reply {
    std::uint32_t result = 0;  // kWaitObject0, kWaitTimeout
    template <class F> void Fields(F&& f) { f(result); }
  };
  template <class F> void Fields(F&& f) { f(event, timeout_ms); }
};

// Drops one of the program's references.
struct EventClose {
  static constexpr std::uint32_t kKind = kind::kObjectFirst + 0x03;
  std::uint32_t event = 0;
  using Reply = NoReply;
  template <class F> void Fields(F&& f) { f(event); }
};

}  // namespace devsim::protocol
