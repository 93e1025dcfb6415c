// Commands that need nothing but the server core.
#include <cstdio>

#include "devsim/command.h"
#include "devsim/tool_client.h"
#include "protocol/core.h"

namespace devsim::tool {
namespace {

int Ping(Context& context) {
  ToolClient client;
  if (!client.Connect(context.root, true)) {
    std::printf("no device running at %s\n", context.root.c_str());
    return kFailed;
  }
  return client.Call(protocol::Ping{}) ? kOk : kFailed;
}

}  // namespace

DEVSIM_COMMAND("ping", "ping  exit 0 when the device's server answers", Ping);

}  // namespace devsim::tool
