// devsim windows: the window table of the device.
#include <cstdio>
#include <map>
#include <string>

#include "base/utf.h"
#include "client/window_list.h"
#include "devsim/command.h"
#include "devsim/tool_client.h"

namespace devsim::tool {
namespace {

int Windows(Context& context) {
  if (!context.args.empty()) {
    std::fprintf(stderr, "usage: devsim windows\n");
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  std::string error;
  auto windows = client::ListWindows(client, &error);
  if (!windows) {
    std::fprintf(stderr, "devsim: windows: %s\n", error.c_str());
    return kFailed;
  }
  // Children follow their parent; indent them by their depth.
  std::map<std::uint32_t, int> depth;
  std::printf("%-10s %-24s %-24s %-21s %-22s %-7s %-3s %-10s %s\n", "window", "class", "title", "rectangle", "owner",
              "visible", "z", "foreground", "text");
  for (const client::WindowInfo& w : *windows) {
    // Needs each parent listed before its children: a window, its child and its grandchild get
    // depths 0, 1 and 2, and so indents of 0, 2 and 4 spaces. A parent not yet seen is inserted
    // with depth 0, which puts its child at 1.
    int d = w.parent ? depth[w.parent] + 1 : 0;
    depth[w.id] = d;
    std::string cls = std::string(static_cast<std::size_t>(d) * 2, ' ') + ce::ToUtf8(w.class_name);
    std::string title = "\"" + ce::ToUtf8(w.title) + "\"";
    char rect[64];
    // Four 32-bit numbers of at most 11 characters and three separators make 47, so the buffer
    // holds any rectangle.
    std::snprintf(rect, sizeof(rect), "%d,%d-%d,%d", w.left, w.top, w.right, w.bottom);
    std::string owner = w.owner_name + " (" + std::to_string(w.owner_pid) + ")";
    // The 0x prefix and eight padded digits fill the ten columns of the "window" heading.
    std::printf("0x%-8x %-24s %-24s %-21s %-22s %-7s ", w.id, cls.c_str(), title.c_str(), rect, owner.c_str(),
                w.visible ? "yes" : "no");
    // A message box's text last, on the line of its window, line breaks as \n.
    std::string text;
    // Dropping the carriage return makes a CR LF pair show as a single \n.
    for (char c : ce::ToUtf8(w.text)) {
      if (c == '\r') continue;
      text += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    // A row stops at its last filled column. Text needs the foreground column padded even when
    // blank, so that it starts under its heading.
    if (!w.text.empty()) {
      std::printf("%-3u %-10s \"%s\"\n", w.z, w.foreground ? "yes" : "", text.c_str());
    } else if (w.foreground) {
      std::printf("%-3u yes\n", w.z);
    } else {
      std::printf("%u\n", w.z);
    }
  }
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("windows",
               "windows  list the windows: class, title, rectangle, owner, visible, z-order, foreground, and a message "
               "box's text",
               Windows);

}  // namespace devsim::tool
