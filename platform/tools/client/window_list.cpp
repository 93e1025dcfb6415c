#include "client/window_list.h"

#include <algorithm>

namespace devsim::client {
namespace {

int HostTimeout(std::uint32_t timeout_ms) {
  // The server answers by its time-out; the host allows a little more before giving up.
  if (timeout_ms == kind::kForever) return -1;
  return static_cast<int>(std::min(timeout_ms, 0x7FFF0000u)) + 2000;
}

}  // namespace

bool ReadWindowInfo(wire::Reader& r, WindowInfo* w) {
  w->id = r.U32();
  w->parent = r.U32();
  w->class_name = r.Str16();
  w->title = r.Str16();
  w->left = r.I32();
  w->top = r.I32();
  w->right = r.I32();
  w->bottom = r.I32();
  w->style = r.U32();
  w->exstyle = r.U32();
  w->visible = r.U8() != 0;
  w->enabled = r.U8() != 0;
  w->z = r.U32();
  w->foreground = r.U8() != 0;
  w->focus = r.U8() != 0;
  w->has_region = r.U8() != 0;
  w->owner_pid = r.U32();
  w->owner_name = r.Str8();
  return !r.failed();
}

std::optional<std::vector<WindowInfo>> ListWindows(tool::ToolClient& client, std::string* error) {
  wire::Packet reply;
  if (!client.Call(kind::kToolListWindows, wire::Writer{}, &reply, 10000)) {
    *error = tool::Describe(client);
    return std::nullopt;
  }
  wire::Reader r(reply);
  std::uint32_t count = r.U32();
  std::vector<WindowInfo> windows;
  // Every record takes more than 40 bytes; a count beyond that is a lie.
  if (r.failed() || count > reply.payload.size() / 40) {
    *error = "the server's answer was malformed";
    return std::nullopt;
  }
  windows.resize(count);
  for (WindowInfo& w : windows) {
    if (!ReadWindowInfo(r, &w)) {
      *error = "the server's answer was malformed";
      return std::nullopt;
    }
  }
  return windows;
}

bool WaitForWindow(tool::ToolClient& client, kind::WaitFor condition, const std::u16string& class_name,
                   std::uint32_t timeout_ms, std::uint32_t* window, std::string* error) {
  error->clear();
  wire::Packet reply;
  wire::Writer w;
  w.U32(static_cast<std::uint32_t>(condition)).Str16(class_name).U32(timeout_ms);
  if (!client.Call(kind::kToolWaitWindow, w, &reply, HostTimeout(timeout_ms))) {
    *error = tool::Describe(client);
    return false;
  }
  wire::Reader r(reply);
  std::uint32_t came = r.U32();
  std::uint32_t found = r.U32();
  if (r.failed()) {
    *error = "the server's answer was malformed";
    return false;
  }
  if (window) *window = found;
  return came != 0;
}

bool WaitForIdle(tool::ToolClient& client, std::uint32_t pid, std::uint32_t timeout_ms, std::string* error) {
  error->clear();
  wire::Packet reply;
  if (!client.Call(kind::kToolWaitIdle, wire::Writer().U32(pid).U32(timeout_ms), &reply, HostTimeout(timeout_ms))) {
    *error = tool::Describe(client);
    return false;
  }
  wire::Reader r(reply);
  std::uint32_t idle = r.U32();
  if (r.failed()) {
    *error = "the server's answer was malformed";
    return false;
  }
  return idle != 0;
}

}  // namespace devsim::client
