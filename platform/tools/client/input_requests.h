// Pen and key input for a device: the requests the command line, the viewer and the tests send.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/tool_client.h"
#include "protocol/input.h"

namespace devsim::client {

struct InputResult {
  kind::InputOutcome outcome = kind::InputOutcome::kDropped;
  std::uint32_t window = 0;  // the window that got it (0: none)
  std::uint32_t pid = 0;     // its program
  std::string program;
  std::string blocked_in;    // kBlocked: the wait the program is in
};

// Sends one input action and waits until the target program has handled it and the device
// has settled, or the target blocked, or it was dropped, or timeout_ms (host ms) passed.
// Nothing when the server refused the request (a point off the screen) or is gone; `error`
// says which.
std::optional<InputResult> SendInput(tool::ToolClient& client, kind::InputAction action, int x, int y,
                                     std::uint32_t virtual_key, std::uint32_t timeout_ms, std::string* error);

// D, M, ENTER, ESC, UP, DOWN, LEFT, RIGHT (any case) or a virtual-key code in decimal or 0x hex.
std::optional<std::uint32_t> ParseKeyName(const std::string& name);

const char* OutcomeName(kind::InputOutcome outcome);

}  // namespace devsim::client
