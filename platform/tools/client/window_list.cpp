/*
 * Asks the device server about its windows and waits on them, through a connected ToolClient. The
 * functions share one path: build a request, pass it to Call, and on failure put the client's last
 * failure into words for the caller. The waits separate a failed call from a plain time-out, which
 * is a successful reply saying that the condition did not come.
 */
#include "client/window_list.h"

namespace devsim::client {
namespace {

// The values are matched to the fields by position, so their order must follow the declaration of
// WindowInfo.
WindowInfo Flattened(const protocol::WindowInfo& w) {
  return WindowInfo{w.window, w.parent, w.class_name, w.title, w.rect.left, w.rect.top, w.rect.right, w.rect.bottom,
                    w.style, w.exstyle, w.visible, w.enabled, w.z, w.foreground, w.focus, w.has_region, w.owner_pid,
                    w.owner_name, w.text};
}

}  // namespace

std::optional<std::vector<WindowInfo>> ListWindows(tool::ToolClient& client, std::string* error) {
  protocol::ToolListWindows::Reply reply;
  if (!client.Call(protocol::ToolListWindows{}, &reply, 10000)) {
    *error = tool::Describe(client);
    return std::nullopt;
  }
  std::vector<WindowInfo> windows;
  for (const protocol::WindowInfo& w : reply.windows) windows.push_back(Flattened(w));
  return windows;
}

bool WaitForWindow(tool::ToolClient& client, kind::WaitFor condition, const std::u16string& class_name,
                   std::uint32_t timeout_ms, std::uint32_t* window, std::string* error) {
  // Clearing first keeps an old message from making a plain time-out look like an error.
  error->clear();
  protocol::ToolWaitWindow::Reply reply;
  if (!client.Call(protocol::ToolWaitWindow{condition, class_name, timeout_ms}, &reply, tool::AnswerTimeout(timeout_ms))) {
    *error = tool::Describe(client);
    return false;
  }
  if (window) *window = reply.window;
  return reply.came != 0;
}

bool WaitForIdle(tool::ToolClient& client, std::uint32_t pid, const std::string& name, std::uint32_t timeout_ms,
                 std::string* error) {
  error->clear();
  protocol::ToolWaitIdle::Reply reply;
  if (!client.Call(protocol::ToolWaitIdle{pid, name, timeout_ms}, &reply, tool::AnswerTimeout(timeout_ms))) {
    const bool unknown = client.last_failure() == tool::ToolClient::Failure::kRefused &&
                         client.last_status() == kind::kNoSuchProgram;
    *error = unknown ? "no such program runs on the device" : tool::Describe(client);
    return false;
  }
  return reply.idle != 0;
}

}  // namespace devsim::client
