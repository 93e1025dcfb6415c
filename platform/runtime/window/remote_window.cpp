/*
 * Asks the server about a window and copies the reply into a RemoteWindow. A null handle is
 * refused without a request, and on failure the output is left as it was.
 */
#include "window/remote_window.h"

#include "window/server_link.h"
#include "window/window_record.h"

namespace ce::win {

bool QueryRemote(HWND hwnd, RemoteWindow* out) {
  devsim::protocol::WindowInfo info;
  if (!hwnd || !Request(devsim::protocol::WindowGetInfo{IdOf(hwnd)}, &info)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  out->id = info.window;
  out->parent = info.parent;
  out->class_name = info.class_name;
  out->title = info.title;
  out->rect = RECT{info.rect.left, info.rect.top, info.rect.right, info.rect.bottom};
  out->style = info.style;
  out->exstyle = info.exstyle;
  out->visible = info.visible;
  out->enabled = info.enabled;
  return true;
}

}  // namespace ce::win
