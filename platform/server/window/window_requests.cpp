// The programs' requests on windows: making, showing, moving, styles, regions, foreground,
// focus, capture and the wait cursor.
#include <ce/base.h>

#include <algorithm>
#include <cstdio>

#include "base/utf.h"
#include "window/window_area.h"

namespace devsim::server::window {
namespace {

constexpr std::size_t kMaxClassName = 256;
constexpr std::size_t kMaxTitle = 4096;
constexpr std::uint32_t kMaxRegionRects = 4096;
constexpr std::int32_t kMaxCoordinate = 1 << 20;  // keeps sums of coordinates far from overflow

constexpr std::uint32_t kStyleVisible = 0x10000000;   // WS_VISIBLE
constexpr std::uint32_t kStyleDisabled = 0x08000000;  // WS_DISABLED

constexpr std::uint32_t kSwpNoSize = 0x0001;
constexpr std::uint32_t kSwpNoMove = 0x0002;
constexpr std::uint32_t kSwpNoZOrder = 0x0004;
constexpr std::uint32_t kSwpNoActivate = 0x0010;
constexpr std::uint32_t kSwpShowWindow = 0x0040;
constexpr std::uint32_t kSwpHideWindow = 0x0080;

std::int32_t Clamp(std::int32_t v) { return std::clamp(v, -kMaxCoordinate, kMaxCoordinate); }

Rect RectFrom(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) {
  x = Clamp(x);
  y = Clamp(y);
  cx = std::clamp(cx, 0, kMaxCoordinate);
  cy = std::clamp(cy, 0, kMaxCoordinate);
  return Rect{x, y, x + cx, y + cy};
}

std::string Hex(std::uint32_t id) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", id);
  return text;
}

void Refuse(Server& server, const Client& c, const wire::Packet& p, std::uint32_t status) {
  server.Reply(c, p, wire::Writer{}, status);
}

}  // namespace

void WindowArea::NotifyChanged(const Client& by, std::uint32_t id) {
  const Window* w = model_.Find(id);
  if (!w || w->owner == kServerOwner || w->owner == by.id) return;
  wire::Writer out;
  out.U32(w->id).I32(w->rect.left).I32(w->rect.top).I32(w->rect.right).I32(w->rect.bottom);
  out.U32(w->style).U32(w->exstyle).U8(w->visible ? 1 : 0).U8(w->enabled ? 1 : 0);
  server_.Push(w->owner, kind::kWindowChanged, out);
}

void WindowArea::OnCreate(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t parent = r.U32();
  std::uint32_t style = r.U32();
  std::uint32_t exstyle = r.U32();
  std::int32_t x = r.I32(), y = r.I32(), cx = r.I32(), cy = r.I32();
  std::u16string class_name = r.Str16();
  std::u16string title = r.Str16();
  if (r.failed() || class_name.empty() || class_name.size() > kMaxClassName || title.size() > kMaxTitle)
    return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  if (parent != 0) {
    const Window* pw = model_.Find(parent);
    if (!pw) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
    if (pw->owner != c.id) return Refuse(server_, c, p, ERROR_ACCESS_DENIED);
  }
  style &= ~(kStyleVisible | kStyleDisabled);
  std::uint32_t id = model_.Create(c.id, parent, class_name, title, RectFrom(x, y, cx, cy), style, exstyle);
  if (parent == 0) {
    Journal("window " + Hex(id) + " (" + ce::ToUtf8(class_name) + " \"" + ce::ToUtf8(title) + "\") made by " + c.name);
  }
  server_.Reply(c, p, wire::Writer().U32(id));
  CheckWaits();
}

void WindowArea::OnDestroy(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  const Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  if (w->owner != c.id) return Refuse(server_, c, p, ERROR_ACCESS_DENIED);
  bool top_level = w->parent == 0;
  if (top_level) Journal("window " + Hex(id) + " (" + ce::ToUtf8(w->class_name) + ") destroyed by " + c.name);
  model_.Destroy(id);
  if (top_level) Refresh();
  server_.Reply(c, p);
  CheckWaits();
}

void WindowArea::OnShow(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  std::uint32_t command = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  // SW_HIDE, SW_SHOWMINIMIZED and SW_MINIMIZE take the window off the screen; SW_SHOWNOACTIVATE,
  // SW_SHOWMINNOACTIVE and SW_SHOWNA show it where it is; the rest show and activate it.
  bool show = !(command == 0 || command == 2 || command == 6);
  bool activate = show && !(command == 4 || command == 7 || command == 8);
  bool top_level = w->parent == 0;
  bool was = model_.Show(id, show);
  w = model_.Find(id);
  w->style = show ? (w->style | kStyleVisible) : (w->style & ~kStyleVisible);
  if (activate && top_level && w->owner != kServerOwner) model_.Activate(id);
  if (top_level && (was != show || activate)) Refresh();
  if (was != show) NotifyChanged(c, id);
  server_.Reply(c, p, wire::Writer().U32(was ? 1 : 0));
  if (was != show) CheckWaits();
}

void WindowArea::OnSetPos(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  std::uint32_t insert_after = r.U32();
  std::int32_t x = r.I32(), y = r.I32(), cx = r.I32(), cy = r.I32();
  std::uint32_t flags = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  bool top_level = w->parent == 0;
  Rect rect = w->rect;
  Rect asked = RectFrom(x, y, cx, cy);
  if (!(flags & kSwpNoMove)) {
    rect.right = asked.left + (rect.right - rect.left);
    rect.bottom = asked.top + (rect.bottom - rect.top);
    rect.left = asked.left;
    rect.top = asked.top;
  }
  if (!(flags & kSwpNoSize)) {
    rect.right = rect.left + (asked.right - asked.left);
    rect.bottom = rect.top + (asked.bottom - asked.top);
  }
  bool changed = false;
  if (!(rect == w->rect)) {
    model_.Move(id, rect);
    if (top_level) InvalidateWhole(id);
    changed = true;
  }
  if (!(flags & kSwpNoZOrder)) model_.Reorder(id, insert_after);
  if (flags & (kSwpShowWindow | kSwpHideWindow)) {
    bool show = (flags & kSwpShowWindow) != 0;
    if (model_.Show(id, show) != show) changed = true;
    w = model_.Find(id);
    w->style = show ? (w->style | kStyleVisible) : (w->style & ~kStyleVisible);
  }
  w = model_.Find(id);
  if (top_level && w->visible && !(flags & kSwpNoActivate) && w->owner != kServerOwner) model_.Activate(id);
  if (top_level) Refresh();
  if (changed) NotifyChanged(c, id);
  server_.Reply(c, p);
  CheckWaits();
}

void WindowArea::OnSetStyle(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  std::uint32_t style = r.U32();
  std::uint32_t exstyle = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  if (w->owner != c.id) return Refuse(server_, c, p, ERROR_ACCESS_DENIED);
  // Visibility, the enabled state and the top-most band change only by their own requests.
  w->style = (style & ~(kStyleVisible | kStyleDisabled)) | (w->style & (kStyleVisible | kStyleDisabled));
  w->exstyle = (exstyle & ~kExTopMost) | (w->exstyle & kExTopMost);
  server_.Reply(c, p);
}

void WindowArea::OnSetText(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  std::u16string title = r.Str16();
  if (r.failed() || title.size() > kMaxTitle) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  if (w->owner != c.id) return Refuse(server_, c, p, ERROR_ACCESS_DENIED);
  w->title = title;
  server_.Reply(c, p);
}

void WindowArea::OnEnable(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  std::uint32_t enable = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  bool was_disabled = !w->enabled;
  w->enabled = enable != 0;
  w->style = w->enabled ? (w->style & ~kStyleDisabled) : (w->style | kStyleDisabled);
  if (was_disabled == w->enabled) NotifyChanged(c, id);
  server_.Reply(c, p, wire::Writer().U32(was_disabled ? 1 : 0));
}

void WindowArea::OnSetRegion(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  bool has_region = r.U8() != 0;
  std::uint32_t count = r.U32();
  if (r.failed() || count > kMaxRegionRects) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  std::vector<Rect> region;
  region.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Rect part{Clamp(r.I32()), Clamp(r.I32()), Clamp(r.I32()), Clamp(r.I32())};
    if (!part.empty()) region.push_back(part);
  }
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  if (w->owner != c.id) return Refuse(server_, c, p, ERROR_ACCESS_DENIED);
  w->has_region = has_region;
  w->region = has_region ? std::move(region) : std::vector<Rect>{};
  if (w->parent == 0) Refresh();
  server_.Reply(c, p);
}

void WindowArea::OnFind(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint8_t match = r.U8();
  std::u16string class_name = r.Str16();
  std::u16string title = r.Str16();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  std::uint32_t id = model_.FindTopLevel((match & 1) ? &class_name : nullptr, (match & 2) ? &title : nullptr);
  server_.Reply(c, p, wire::Writer().U32(id));
}

void WindowArea::OnGetInfo(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  const Window* w = model_.Find(id);
  if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  wire::Writer out;
  WriteInfo(out, *w);
  server_.Reply(c, p, out);
}

void WindowArea::OnGetForeground(Client& c, const wire::Packet& p) {
  server_.Reply(c, p, wire::Writer().U32(model_.foreground()));
}

void WindowArea::OnGetFocus(Client& c, const wire::Packet& p) {
  server_.Reply(c, p, wire::Writer().U32(model_.focus()));
}

void WindowArea::OnSetForeground(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  bool done = model_.Activate(id);
  if (done) Refresh();
  server_.Reply(c, p, wire::Writer().U32(done ? 1 : 0));
}

void WindowArea::OnSetFocus(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  if (id != 0 && !model_.Find(id)) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
  server_.Reply(c, p, wire::Writer().U32(model_.SetFocus(id)));
}

void WindowArea::OnSetCapture(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  std::uint32_t previous = model_.capture();
  if (id == 0) {
    const Window* holder = model_.Find(previous);
    if (holder && holder->owner == c.id) model_.SetCapture(0);
  } else {
    const Window* w = model_.Find(id);
    if (!w) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
    model_.SetCapture(id);
  }
  server_.Reply(c, p, wire::Writer().U32(previous));
}

void WindowArea::OnSetCursor(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t cursor = r.U32();
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  if (cursor == 1) {
    wait_cursor_clients_.insert(c.id);
  } else {
    wait_cursor_clients_.erase(c.id);
  }
  UpdateWaitCursor();
  server_.Reply(c, p);
}

bool WindowArea::WantsWaitCursor() const {
  if (wait_cursor_clients_.empty()) return false;
  // A program's cursor is its own: it shows while that program is in front (or nobody is).
  const Window* front = model_.Find(model_.foreground());
  return !front || wait_cursor_clients_.count(front->owner) > 0;
}

void WindowArea::UpdateWaitCursor() {
  std::uint32_t* pixels = server_.screen().pixels();
  if (!pixels) return;
  bool wanted = WantsWaitCursor();
  if (wanted && !marks_.cursor_shown()) {
    marks_.ShowCursor(pixels);
    server_.screen().Touch();
    ScheduleRestamp();
  } else if (!wanted && marks_.cursor_shown()) {
    marks_.HideCursor(pixels);
    if (cursor_timer_) server_.Cancel(cursor_timer_);
    cursor_timer_ = 0;
    server_.screen().Touch();
  }
}

void WindowArea::ScheduleRestamp() {
  // Programs draw over the mark; it is put back a few times a second while it shows.
  constexpr std::uint32_t kRestampHostMs = 40;
  cursor_timer_ = server_.At(DeviceDeadline(kRestampHostMs), [this] {
    cursor_timer_ = 0;
    if (!marks_.cursor_shown()) return;
    if (marks_.Restamp(server_.screen().pixels())) server_.screen().Touch();
    ScheduleRestamp();
  });
}

void WindowArea::OnInvalidate(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  std::uint32_t count = r.U32();
  if (r.failed() || count > kMaxRegionRects) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  std::vector<Rect> rects;
  for (std::uint32_t i = 0; i < count; ++i) rects.push_back(Rect{Clamp(r.I32()), Clamp(r.I32()), Clamp(r.I32()), Clamp(r.I32())});
  if (r.failed()) return Refuse(server_, c, p, ERROR_INVALID_PARAMETER);
  std::vector<std::uint32_t> targets;
  if (id == 0) {
    targets = model_.z_order();
  } else {
    std::uint32_t top = model_.TopLevelOf(id);
    if (!top) return Refuse(server_, c, p, ERROR_INVALID_WINDOW_HANDLE);
    targets.push_back(top);
  }
  for (std::uint32_t t : targets) {
    const Window* w = model_.Find(t);
    if (!w->visible) continue;
    PushInvalidate(t, rects.empty() ? std::vector<Rect>{w->rect} : rects);
  }
  server_.Reply(c, p);
}

}  // namespace devsim::server::window
