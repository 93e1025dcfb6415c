// Packet kinds. Each area of the server has its own range and its own header of messages
// (window.h, registry.h, ...) so that areas grow without touching each other; every request's
// kind is its struct's kKind.
#pragma once

#include <cstdint>

namespace devsim::kind {

constexpr std::uint32_t kInvalid = 0;
// server -> client: the reply to a request the server does not handle (an area it lacks, or a
// program's request before its hello), status ERROR_INVALID_PARAMETER (87).
constexpr std::uint32_t kMalformed = 0x0005;
// server -> client: part of a packet too large for one, the rest follows (wire.h); the last
// number of the core range, which its requests never reach.
constexpr std::uint32_t kContinued = 0x00FE;

// Ranges of the areas.
constexpr std::uint32_t kCoreFirst = 0x0001;      // hello, journal lines, ping, shutdown: core.h
constexpr std::uint32_t kWindowFirst = 0x0100;    // windows, messages, painting: window.h
constexpr std::uint32_t kInputFirst = 0x0200;     // input injection and routing: input.h
constexpr std::uint32_t kRegistryFirst = 0x0300;  // registry: registry.h
constexpr std::uint32_t kObjectFirst = 0x0400;    // named events and waits: objects.h
constexpr std::uint32_t kProcessFirst = 0x0500;   // processes: process.h, modules: modules.h
constexpr std::uint32_t kDeviceFirst = 0x0600;    // drivers and platform services: devices.h
constexpr std::uint32_t kToolFirst = 0x0700;      // the devsim tool's own requests: tool.h and beside
                                                  // the program's twins (registry, processes)

// Results of the waits on events and processes (WAIT_OBJECT_0, WAIT_TIMEOUT) and their
// endless time-out.
constexpr std::uint32_t kWaitObject0 = 0;
constexpr std::uint32_t kWaitTimeout = 258;
constexpr std::uint32_t kWaitForever = 0xFFFFFFFF;

// Time-outs of the tool's requests are host milliseconds; kForever waits without end and 0
// answers at once with what holds now.
constexpr std::uint32_t kForever = 0xFFFFFFFF;

}  // namespace devsim::kind
