// The device clock through the clock area's tool requests: its time, its moves, and the hold
// of a tool that takes part in the virtual clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/tool_client.h"
#include "protocol/clock.h"

namespace devsim::client {

struct DeviceClock {
  std::uint64_t now_ms = 0;
  kind::ClockMode mode = kind::ClockMode::kScaled;
  double scale = 1;  // the scaled clock's
};

std::optional<DeviceClock> ReadClock(tool::ToolClient& client, std::string* error);

// Moves the clock ms on (protocol/clock.h) and waits up to timeout_ms (host ms) for the device
// to be there and settled. The device time then; nothing on time-out or error (`error` empty
// for a plain time-out).
std::optional<std::uint64_t> AdvanceClock(tool::ToolClient& client, std::uint32_t ms, std::uint32_t timeout_ms,
                                          std::string* error);

// While held, the virtual clock moves only by AdvanceClock on a holder's connection.
bool HoldClock(tool::ToolClient& client, bool hold, std::string* error);

}  // namespace devsim::client
