// Packet kinds of the named objects area: events shared between programs, and waits on them.
//
// An event lives in the server and is named by the id the server gave it; each program holds
// references to it (one per handle). A named event goes away with its last reference, and a
// program that is gone drops all of its references and its waits.
#pragma once

#include <cstdint>

#include "protocol/kinds.h"

namespace devsim::kind {

// U8 manual reset (1/0), U8 initially signalled (1/0), Str16 name (empty: unnamed)
// -> U32 event id, U8 already existed (1: a named event of that name was there; the reset and
// initial state of the request are then ignored). Status ERROR_INVALID_PARAMETER (87) for a
// name longer than MAX_PATH.
constexpr std::uint32_t kEventCreate = kObjectFirst + 0x00;

// U32 event id, U32 function (EVENT_PULSE 1, EVENT_RESET 2, EVENT_SET 3) -> (empty).
// Status ERROR_INVALID_HANDLE (6) for an event the program holds no reference to.
constexpr std::uint32_t kEventModify = kObjectFirst + 0x01;

// U32 event id, U32 time-out in device ms (0xFFFFFFFF: forever) -> U32 wait result
// (WAIT_OBJECT_0 0, WAIT_TIMEOUT 258). The reply is deferred until the event is signalled or
// the time runs out. Status ERROR_INVALID_HANDLE (6) as above.
constexpr std::uint32_t kEventWait = kObjectFirst + 0x02;

// U32 event id; no reply. Drops one of the program's references.
constexpr std::uint32_t kEventClose = kObjectFirst + 0x03;

constexpr std::uint32_t kEventPulse = 1;
constexpr std::uint32_t kEventReset = 2;
constexpr std::uint32_t kEventSet = 3;

constexpr std::uint32_t kWaitObject0 = 0;
constexpr std::uint32_t kWaitTimeout = 258;
constexpr std::uint32_t kWaitForever = 0xFFFFFFFF;

}  // namespace devsim::kind
