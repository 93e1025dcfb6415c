// What the server sends on its own: messages posted and sent by other programs, input, parts
// of windows to paint, changes other programs made to this program's windows. A wake-up for a
// timer (ClockWake) needs nothing: the wait it ends looks at the timers again.
#include <ce/window.h>

#include "base/device_clock.h"
#include "window/message_marshal.h"
#include "window/message_queue.h"
#include "window/server_link.h"
#include "window/visible_area.h"
#include "window/window_record.h"

namespace ce::win {
namespace {

using devsim::wire::Packet;
namespace protocol = devsim::protocol;

void OnPosted(const Packet& p) {
  protocol::WindowPosted posted;
  if (!protocol::Decode(p, &posted)) return;
  // A post carries no data: whatever points at some arrives as 0.
  const Arrived arrived(posted, false);
  Queued q;
  q.msg.hwnd = arrived.hwnd();
  q.msg.message = arrived.message();
  q.msg.wParam = arrived.wparam();
  q.msg.lParam = arrived.lparam();
  q.msg.time = static_cast<DWORD>(ce::clock::NowMs());
  q.msg.pt = Queue().last_pen;
  Queue().posted.push_back(q);
}

void OnInvalidated(const Packet& p) {
  protocol::WindowInvalidated invalidated;
  if (!protocol::Decode(p, &invalidated) || invalidated.rects.size() > protocol::kMaxRegionRects) return;
  gdi::Region area;
  for (const protocol::Rect& r : invalidated.rects) {
    area = gdi::Region::Combine(area, gdi::Region(RECT{r.left, r.top, r.right, r.bottom}), RGN_OR);
  }
  InvalidateArea(HwndOf(invalidated.window), area);
}

void OnChanged(const Packet& p) {
  protocol::WindowChanged changed;
  if (!protocol::Decode(p, &changed)) return;
  Window* w = Find(HwndOf(changed.window));
  if (!w) return;
  MoveTree(*w, RECT{changed.rect.left, changed.rect.top, changed.rect.right, changed.rect.bottom});
  // The style is left alone: only this program changes it.
  w->exstyle = changed.exstyle;
  w->style = changed.visible ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
  w->style = changed.enabled ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
}

void OnInput(const Packet& p) {
  protocol::InputEvent event;
  if (!protocol::Decode(p, &event)) return;
  Queued q;
  q.input = true;
  q.msg.hwnd = HwndOf(event.window);
  q.msg.message = event.message;
  q.screen.x = event.x;
  q.screen.y = event.y;
  q.msg.wParam = event.wparam;
  q.msg.time = static_cast<DWORD>(ce::clock::NowMs());
  if (q.msg.message == WM_KEYDOWN) q.msg.lParam = 1;
  if (q.msg.message == WM_KEYUP) q.msg.lParam = static_cast<LPARAM>(0xC0000001u);
  q.push = p;
  Queue().input.push_back(std::move(q));
}

}  // namespace

void OnPush(const Packet& p, link::WaitMode mode) {
  switch (p.header.kind) {
    case protocol::WindowPosted::kKind:
      return OnPosted(p);
    case protocol::WindowSent::kKind:
      if (mode == link::WaitMode::kDispatchSends) return HandleSend(p);
      Queue().sends.push_back(p);
      return;
    case protocol::WindowInvalidated::kKind:
      return OnInvalidated(p);
    case protocol::WindowChanged::kKind:
      return OnChanged(p);
    case protocol::InputEvent::kKind:
      return OnInput(p);
    default:
      return;
  }
}

}  // namespace ce::win
