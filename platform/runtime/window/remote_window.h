// What the server knows of a window of another program (or of the server's own).
#pragma once

#include <ce/base.h>

#include <string>

namespace ce::win {

struct RemoteWindow {
  std::uint32_t id = 0;
  std::uint32_t parent = 0;
  std::u16string class_name;
  std::u16string title;
  RECT rect{};
  DWORD style = 0;
  DWORD exstyle = 0;
  bool visible = false;
  bool enabled = false;
};

// FALSE (last error ERROR_INVALID_WINDOW_HANDLE) when there is no such window.
bool QueryRemote(HWND hwnd, RemoteWindow* out);

}  // namespace ce::win
