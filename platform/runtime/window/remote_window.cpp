#include "window/remote_window.h"

#include "window/server_link.h"
#include "window/window_record.h"

namespace ce::win {

bool QueryRemote(HWND hwnd, RemoteWindow* out) {
  devsim::wire::Packet reply;
  if (!hwnd || !Request(devsim::kind::kWindowGetInfo, devsim::wire::Writer().U32(IdOf(hwnd)), &reply)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  devsim::wire::Reader r(reply);
  out->id = r.U32();
  out->parent = r.U32();
  out->class_name = r.Str16();
  out->title = r.Str16();
  out->rect = RECT{r.I32(), r.I32(), r.I32(), r.I32()};
  out->style = r.U32();
  out->exstyle = r.U32();
  out->visible = r.U8() != 0;
  out->enabled = r.U8() != 0;
  if (r.failed()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  return true;
}

}  // namespace ce::win
