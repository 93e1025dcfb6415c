#include "client/input_requests.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace devsim::client {

std::optional<InputResult> SendInput(tool::ToolClient& client, kind::InputAction action, int x, int y,
                                     std::uint32_t virtual_key, std::uint32_t timeout_ms, std::string* error) {
  wire::Writer w;
  w.U32(static_cast<std::uint32_t>(action)).I32(x).I32(y).U32(virtual_key).U32(timeout_ms);
  // The server answers by its time-out; the host allows a little more before giving up.
  int host_ms = -1;
  if (timeout_ms != kind::kForever) host_ms = static_cast<int>(std::min(timeout_ms, 0x7FFF0000u)) + 2000;
  wire::Packet reply;
  if (!client.Call(kind::kToolInput, w, &reply, host_ms)) {
    *error = client.last_failure() == tool::ToolClient::Failure::kRefused && client.last_status() == 87
                 ? "refused: the point is off the screen or the request is malformed"
                                        : tool::Describe(client);
    return std::nullopt;
  }
  wire::Reader r(reply);
  InputResult result;
  std::uint32_t outcome = r.U32();
  result.window = r.U32();
  result.pid = r.U32();
  result.program = r.Str8();
  if (r.failed() || outcome > static_cast<std::uint32_t>(kind::InputOutcome::kTimedOut)) {
    *error = "the server's answer was malformed";
    return std::nullopt;
  }
  result.outcome = static_cast<kind::InputOutcome>(outcome);
  return result;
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
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Named& k : kKeys)
    if (upper == k.name) return k.code;
  if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) return std::nullopt;
  char* end = nullptr;
  unsigned long code = std::strtoul(name.c_str(), &end, 0);
  // Virtual-key codes are 1 to 254.
  if (!end || *end != '\0' || code < 1 || code > 254) return std::nullopt;
  return static_cast<std::uint32_t>(code);
}

const char* OutcomeName(kind::InputOutcome outcome) {
  switch (outcome) {
    case kind::InputOutcome::kTaken: return "taken";
    case kind::InputOutcome::kDropped: return "dropped";
    case kind::InputOutcome::kTimedOut: return "timed out";
  }
  return "?";
}

}  // namespace devsim::client
