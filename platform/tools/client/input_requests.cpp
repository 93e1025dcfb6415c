/*
 * Sends pen and key actions to a device and turns key names and outcomes to and from text.
 * SendInput makes one blocking call, checks the outcome it gets back and repacks the reply as an
 * InputResult. ParseKeyName can supply its virtual_key argument.
 */
#include "client/input_requests.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace devsim::client {

std::optional<InputResult> SendInput(tool::ToolClient& client, kind::InputAction action, int x, int y,
                                     std::uint32_t virtual_key, std::uint32_t timeout_ms, std::string* error) {
  protocol::ToolInput::Reply reply;
  if (!client.Call(protocol::ToolInput{action, x, y, virtual_key, timeout_ms}, &reply, tool::AnswerTimeout(timeout_ms))) {
    *error = client.last_failure() == tool::ToolClient::Failure::kRefused && client.last_status() == 87
                 ? "refused: the point is off the screen or the request is malformed"
                 : tool::Describe(client);
    return std::nullopt;
  }
  // The outcome comes from the other side of the connection, so its range is checked before use.
  // The bound relies on kBlocked having the highest value of the enumeration.
  if (static_cast<std::uint32_t>(reply.outcome) > static_cast<std::uint32_t>(kind::InputOutcome::kBlocked)) {
    *error = "the server's answer was malformed";
    return std::nullopt;
  }
  return InputResult{reply.outcome, reply.window, reply.pid, reply.program, reply.blocked_in};
}

std::optional<std::uint32_t> ParseKeyName(const std::string& name) {
  struct Named {
    const char* name;
    std::uint32_t code;
  };
  static constexpr Named kKeys[] = {
      {"D", 0x44},     {"M", 0x4D},    {"ENTER", 0x0D}, {"ESC", 0x1B},
      {"LEFT", 0x25},  {"UP", 0x26},   {"RIGHT", 0x27}, {"DOWN", 0x28},
  };
  // Upper case matches the table, so "esc" finds ESC and gives 0x1B. The cast to unsigned char is
  // needed because toupper is undefined for other negative values.
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Named& k : kKeys)
    if (upper == k.name) return k.code;
  // Requiring a leading digit keeps out the blanks and signs that strtoul would accept, such as in
  // "-1".
  if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) return std::nullopt;
  char* end = nullptr;
  // Base 0 lets the prefix choose the radix: "27" and "0x1B" both give 27.
  unsigned long code = std::strtoul(name.c_str(), &end, 0);
  // Virtual-key codes are 1 to 254.
  if (!end || *end != '\0' || code < 1 || code > 254) return std::nullopt;
  return static_cast<std::uint32_t>(code);
}

const char* OutcomeName(kind::InputOutcome outcome) {
  switch (outcome) {
    case kind::InputOutcome::kHandled: return "handled";
    case kind::InputOutcome::kDropped: return "dropped";
    case kind::InputOutcome::kTimedOut: return "timed out";
    case kind::InputOutcome::kBlocked: return "blocked";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

}  // namespace devsim::client
