// Packet kinds. Each area of the server has its own range and its own header
// (window_kinds.h, registry_kinds.h, ...) so that areas grow without touching each other.
#pragma once

#include <cstdint>

namespace devsim::kind {

// Core (this header).
constexpr std::uint32_t kInvalid = 0;
constexpr std::uint32_t kHello = 0x0001;     // client: U32 host pid, Str8 program name -> reply U32 client id
constexpr std::uint32_t kLog = 0x0002;       // client: Str8 text (one or more lines); no reply
constexpr std::uint32_t kShutdown = 0x0003;  // tool: end the device's programs, then the server -> reply
constexpr std::uint32_t kPing = 0x0004;      // anyone: -> empty reply (the server is ready)
constexpr std::uint32_t kMalformed = 0x0005; // server -> client, reply to a request it refused

// Ranges of the areas.
constexpr std::uint32_t kWindowFirst = 0x0100;    // windows, messages, painting: window_kinds.h
constexpr std::uint32_t kInputFirst = 0x0200;     // input injection and routing: window_kinds.h
constexpr std::uint32_t kRegistryFirst = 0x0300;  // registry: registry_kinds.h
constexpr std::uint32_t kObjectFirst = 0x0400;    // named events and waits: object_kinds.h
constexpr std::uint32_t kProcessFirst = 0x0500;   // processes: process_kinds.h
constexpr std::uint32_t kDeviceFirst = 0x0600;    // drivers and platform services: device_kinds.h
constexpr std::uint32_t kToolFirst = 0x0700;      // the devsim tool's own queries: tool_kinds.h

}  // namespace devsim::kind
