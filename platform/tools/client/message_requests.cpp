/*
 * Delivers a window message to a device's window by posting or sending it. Both public functions
 * go through one template and differ only in the request type they give it, so failures and
 * outcomes are treated alike for both.
 */
#include "client/message_requests.h"

#include "protocol/tool.h"

namespace devsim::client {
namespace {

// R must have the five fields filled in here and be answered with a ToolMessageReply; a request
// type lacking either does not compile.
template <class R>
std::optional<MessageResult> Deliver(tool::ToolClient& client, const Message& message, std::uint32_t timeout_ms,
                                     std::string* error) {
  R request;
  request.class_name = message.class_name;
  request.message = message.message;
  request.wparam = message.wparam;
  request.lparam = message.lparam;
  request.timeout_ms = timeout_ms;
  protocol::ToolMessageReply reply;
  if (!client.Call(request, &reply, tool::AnswerTimeout(timeout_ms))) {
    const bool refused = client.last_failure() == tool::ToolClient::Failure::kRefused;
    *error = refused && client.last_status() == 1400 ? "no window has that class" : tool::Describe(client);
    return std::nullopt;
  }
  // Checked before the outcome is passed on, since OutcomeName and other users expect one of the
  // enumerators.
  if (static_cast<std::uint32_t>(reply.outcome) > static_cast<std::uint32_t>(kind::InputOutcome::kBlocked)) {
    *error = "the server's answer was malformed";
    return std::nullopt;
  }
  // The inner braces fill the InputResult part, in the order its fields are declared.
  return MessageResult{{reply.outcome, reply.window, reply.pid, reply.program, reply.blocked_in}, reply.result};
}

}  // namespace

std::optional<MessageResult> PostMessageTo(tool::ToolClient& client, const Message& message,
                                           std::uint32_t timeout_ms, std::string* error) {
  return Deliver<protocol::ToolPostMessage>(client, message, timeout_ms, error);
}

std::optional<MessageResult> SendMessageTo(tool::ToolClient& client, const Message& message,
                                           std::uint32_t timeout_ms, std::string* error) {
  return Deliver<protocol::ToolSendMessage>(client, message, timeout_ms, error);
}

}  // namespace devsim::client
