// devsim post and devsim send: a window message to the window of a class, as another program
// of the device would post or send it.
#include <cstdio>
#include <string>

#include "base/utf.h"
#include "client/message_requests.h"
#include "devsim/command.h"
#include "devsim/options.h"
#include "devsim/tool_client.h"

namespace devsim::tool {
namespace {

constexpr double kMessageTimeoutSeconds = 10;

int Deliver(Context& context, bool send) {
  const char* name = send ? "send" : "post";
  // A copy, because TakeTimeout cuts the option out of it. What is left can then be counted by
  // position, wherever --timeout stood.
  auto a = context.args;
  auto timeout_ms = TakeTimeout(&a, kMessageTimeoutSeconds);
  client::Message message;
  bool ok = timeout_ms && a.size() >= 2 && a.size() <= 4 && !a[0].empty();
  if (ok) {
    message.class_name = ce::FromUtf8(a[0]);
    auto id = ParseNumber(a[1], 0xFFFFFFFF);
    // A parameter left out is 0, while one that is there but malformed gives nothing and ends in
    // the usage text. So "post C 1" goes out with both at 0, and "post C ten" is refused.
    auto wparam = a.size() >= 3 ? ParseNumber(a[2], UINT64_MAX) : std::optional<std::uint64_t>(0);
    auto lparam = a.size() >= 4 ? ParseSigned(a[3]) : std::optional<std::int64_t>(0);
    ok = id && wparam && lparam;
    if (ok) {
      message.message = static_cast<std::uint32_t>(*id);
      message.wparam = *wparam;
      message.lparam = *lparam;
    }
  }
  if (!ok) {
    std::fprintf(stderr,
                 "usage: devsim %s CLASS MSG [WPARAM [LPARAM]] [--timeout SECONDS]\n"
                 "  numbers in decimal or 0x hexadecimal; LPARAM may be negative\n",
                 name);
    return kUsage;
  }
  // All arguments have been checked by now, so a bad command line exits with kUsage even when no
  // device runs, and a missing device with kFailed.
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  std::string error;
  auto result = send ? client::SendMessageTo(client, message, *timeout_ms, &error)
                     : client::PostMessageTo(client, message, *timeout_ms, &error);
  if (!result) {
    std::fprintf(stderr, "devsim %s: %s: %s\n", name, a[0].c_str(), error.c_str());
    return kFailed;
  }
  // A result has a meaning just when the window handled the message; for other outcomes the
  // delivery line stands alone. The result goes first, so a script finds it on line one: "result
  // 0", then "handled by ...".
  if (send && result->delivery.outcome == kind::InputOutcome::kHandled) {
    std::printf("result %lld\n", static_cast<long long>(result->result));
  }
  // A delivery that timed out is still a reply, not an error, and gets its own exit status here.
  return ReportDelivery(result->delivery);
}

int Post(Context& context) { return Deliver(context, false); }
int Send(Context& context) { return Deliver(context, true); }

}  // namespace

DEVSIM_COMMAND("post",
               "post CLASS MSG [WPARAM [LPARAM]] [--timeout SECONDS]  post a message to the window of the class; "
               "returns once handled and the device settled",
               Post);
DEVSIM_COMMAND("send",
               "send CLASS MSG [WPARAM [LPARAM]] [--timeout SECONDS]  send a message to the window of the class and "
               "print its result",
               Send);

}  // namespace devsim::tool
