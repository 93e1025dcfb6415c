// The device's windows as the server keeps them, and waits on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/tool_client.h"
#include "protocol/tool.h"

namespace devsim::client {

struct WindowInfo {
  std::uint32_t id = 0;
  std::uint32_t parent = 0;
  std::u16string class_name;
  std::u16string title;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::uint32_t style = 0, exstyle = 0;
  bool visible = false, enabled = false;
  std::uint32_t z = 0;
  bool foreground = false, focus = false, has_region = false;
  std::uint32_t owner_pid = 0;
  std::string owner_name;
  std::u16string text;  // a message box's text
};


// Top-level windows from the top of the z-order down, each followed by its children.
std::optional<std::vector<WindowInfo>> ListWindows(tool::ToolClient& client, std::string* error);

// Waits up to timeout_ms (host ms) for the condition on a top-level window of the class.
// TRUE when it came (`window`: the one found, 0 for kGone); FALSE on time-out or error
// (`error` empty for a plain time-out).
bool WaitForWindow(tool::ToolClient& client, kind::WaitFor condition, const std::u16string& class_name,
                   std::uint32_t timeout_ms, std::uint32_t* window, std::string* error);

// Waits up to timeout_ms (host ms) until every program of the device (pid 0 and no name), or
// those of the pid or the name, have nothing left to do by themselves (protocol/tool.h).
// FALSE on time-out or error (`error` empty for a plain time-out).
bool WaitForIdle(tool::ToolClient& client, std::uint32_t pid, const std::string& name, std::uint32_t timeout_ms,
                 std::string* error);

}  // namespace devsim::client
