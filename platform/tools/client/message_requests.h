// Messages from the tool to the top-level window of a class, as another program would post or
// send them: answered once handled and the device has settled, or once the target blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/input_requests.h"
#include "client/tool_client.h"

namespace devsim::client {

struct MessageResult {
  InputResult delivery;     // the outcome, and the window and program that got it
  std::int64_t result = 0;  // a send's: what the window procedure returned
};

struct Message {
  std::u16string class_name;
  std::uint32_t message = 0;
  std::uint64_t wparam = 0;
  std::int64_t lparam = 0;
};

// Nothing, with the reason, when no window has the class or the server refuses.
std::optional<MessageResult> PostMessageTo(tool::ToolClient& client, const Message& message,
                                           std::uint32_t timeout_ms, std::string* error);
std::optional<MessageResult> SendMessageTo(tool::ToolClient& client, const Message& message,
                                           std::uint32_t timeout_ms, std::string* error);

}  // namespace devsim::client
