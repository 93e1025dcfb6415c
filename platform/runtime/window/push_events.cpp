// What the server sends on its own: messages posted and sent by other programs, input, parts
// of windows to paint, changes other programs made to this program's windows, idle probes.
#include <ce/window.h>

#include "base/device_clock.h"
#include "window/message_queue.h"
#include "window/server_link.h"
#include "window/visible_area.h"
#include "window/window_record.h"

namespace ce::win {
namespace {

using devsim::wire::Packet;
using devsim::wire::Reader;

void OnPosted(const Packet& p) {
  Reader r(p);
  Queued q;
  q.msg.hwnd = HwndOf(r.U32());
  q.msg.message = r.U32();
  q.msg.wParam = static_cast<WPARAM>(r.U64());
  q.msg.lParam = static_cast<LPARAM>(r.I64());
  if (r.failed()) return;
  q.msg.time = static_cast<DWORD>(ce::clock::NowMs());
  q.msg.pt = Queue().last_pen;
  Queue().posted.push_back(q);
}

void OnInvalidated(const Packet& p) {
  Reader r(p);
  HWND hwnd = HwndOf(r.U32());
  std::uint32_t count = r.U32();
  if (r.failed() || count > 4096) return;
  gdi::Region area;
  for (std::uint32_t i = 0; i < count; ++i) {
    RECT rect{r.I32(), r.I32(), r.I32(), r.I32()};
    if (r.failed()) return;
    area = gdi::Region::Combine(area, gdi::Region(rect), RGN_OR);
  }
  InvalidateArea(hwnd, area);
}

void OnChanged(const Packet& p) {
  Reader r(p);
  HWND hwnd = HwndOf(r.U32());
  RECT rect{r.I32(), r.I32(), r.I32(), r.I32()};
  r.U32();  // the style: only this program changes it
  std::uint32_t exstyle = r.U32();
  bool visible = r.U8() != 0;
  bool enabled = r.U8() != 0;
  Window* w = Find(hwnd);
  if (r.failed() || !w) return;
  MoveTree(*w, rect);
  w->exstyle = exstyle;
  w->style = visible ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
  w->style = enabled ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
}

void OnInput(const Packet& p) {
  Reader r(p);
  Queued q;
  q.input = true;
  q.msg.hwnd = HwndOf(r.U32());
  q.msg.message = r.U32();
  q.screen.x = r.I32();
  q.screen.y = r.I32();
  q.msg.wParam = r.U32();
  if (r.failed()) return;
  q.msg.time = static_cast<DWORD>(ce::clock::NowMs());
  if (q.msg.message == WM_KEYDOWN) q.msg.lParam = 1;
  if (q.msg.message == WM_KEYUP) q.msg.lParam = static_cast<LPARAM>(0xC0000001u);
  q.push = p;
  Queue().input.push_back(std::move(q));
}

}  // namespace

void OnPush(const Packet& p, link::WaitMode mode) {
  switch (p.header.kind) {
    case devsim::kind::kWindowPosted:
      return OnPosted(p);
    case devsim::kind::kWindowSent:
      if (mode == link::WaitMode::kDispatchSends) return HandleSend(p);
      Queue().sends.push_back(p);
      return;
    case devsim::kind::kWindowInvalidated:
      return OnInvalidated(p);
    case devsim::kind::kWindowChanged:
      return OnChanged(p);
    case devsim::kind::kWindowIdleProbe:
      Queue().idle_probes.push_back(p);
      return;
    case devsim::kind::kInputEvent:
      return OnInput(p);
    default:
      return;
  }
}

}  // namespace ce::win
