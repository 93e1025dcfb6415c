/*
 * Reads, advances and holds the device clock, each through one blocking call on the tool client. A
 * failed call is turned into a text in *error.
 */
#include "client/clock_requests.h"

namespace devsim::client {

std::optional<DeviceClock> ReadClock(tool::ToolClient& client, std::string* error) {
  protocol::ToolClock::Reply reply;
  if (!client.Call(protocol::ToolClock{}, &reply, 10000)) {
    *error = tool::Describe(client);
    return std::nullopt;
  }
  // The scale arrives as a whole number of millionths, so 2500000 becomes 2.5.
  return DeviceClock{reply.now_ms, reply.mode, static_cast<double>(reply.scale_millionths) / 1e6};
}

std::optional<std::uint64_t> AdvanceClock(tool::ToolClient& client, std::uint32_t ms, std::uint32_t timeout_ms,
                                          std::string* error) {
  // Cleared up front because a reply that is not settled also returns nothing, and only the empty
  // text tells that from a failed call.
  error->clear();
  protocol::ToolClockAdvance::Reply reply;
  if (!client.Call(protocol::ToolClockAdvance{ms, timeout_ms}, &reply, tool::AnswerTimeout(timeout_ms))) {
    *error = tool::Describe(client);
    return std::nullopt;
  }
  if (!reply.settled) return std::nullopt;
  return reply.now_ms;
}

bool HoldClock(tool::ToolClient& client, bool hold, std::string* error) {
  if (client.Call(protocol::ToolClockHold{hold}, nullptr, 10000)) return true;
  *error = client.last_failure() == tool::ToolClient::Failure::kRefused && client.last_status() == 50
               ? "the device runs on the scaled clock, which nobody holds"
               : tool::Describe(client);
  return false;
}

}  // namespace devsim::client
