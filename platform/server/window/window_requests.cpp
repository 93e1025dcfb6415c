// The programs' requests on windows: making, showing, moving, styles, regions, foreground,
// focus, capture and the wait cursor.
#include <ce/base.h>

#include <algorithm>
#include <cstdio>

#include "base/utf.h"
#include "window/window_area.h"

namespace devsim::server::window {
namespace {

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

Rect Clamped(const protocol::Rect& r) { return Rect{Clamp(r.left), Clamp(r.top), Clamp(r.right), Clamp(r.bottom)}; }

// Negative sizes become 0, and the largest edge is twice kMaxCoordinate, 2097152, so the additions
// stay in range. x 5 with cx -3 gives an empty rectangle from 5 to 5.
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

}  // namespace

// Tells a window's owner what another client did to it; a client that changes its own window gets
// no push. The message carries the state as it is now, so callers update the style and flags
// first.
void WindowArea::NotifyChanged(const Client& by, std::uint32_t id) {
  const Window* w = model_.Find(id);
  if (!w || w->owner == kServerOwner || w->owner == by.id) return;
  server_.Push(w->owner, protocol::WindowChanged{w->id, ToWire(w->rect), w->style, w->exstyle, w->visible, w->enabled});
}

void WindowArea::OnCreate(Call<protocol::WindowCreate>& call) {
  const protocol::WindowCreate& r = call.request();
  if (r.class_name.empty() || r.class_name.size() > protocol::kMaxClassNameChars ||
      r.title.size() > protocol::kMaxTitleChars)
    return call.Refuse(ERROR_INVALID_PARAMETER);
  const Client& c = call.client();
  if (r.parent != 0 && !Lookup(call, r.parent, Access::kOwner)) return;
  // The model makes a window hidden and enabled, so these two bits must start clear or the style
  // would contradict the visible and enabled fields.
  const std::uint32_t style = r.style & ~(kStyleVisible | kStyleDisabled);
  std::uint32_t id = model_.Create(c.id, r.parent, r.class_name, r.title, RectFrom(r.x, r.y, r.cx, r.cy), style,
                                   r.exstyle);
  if (r.parent == 0) {
    Journal("window " + Hex(id) + " (" + ce::ToUtf8(r.class_name) + " \"" + ce::ToUtf8(r.title) + "\") made by " +
            c.name);
  }
  // A new window is hidden and owns no pixels yet, so nothing on the screen needs a Refresh here.
  call.Reply({id});
  CheckWaits();
}

void WindowArea::OnDestroy(Call<protocol::WindowDestroy>& call) {
  const std::uint32_t id = call.request().window;
  const Window* w = Lookup(call, id, Access::kOwner);
  if (!w) return;
  // The parent test and the journal line need w, which no longer points to a window after
  // model_.Destroy.
  bool top_level = w->parent == 0;
  if (top_level) {
    Journal("window " + Hex(id) + " (" + ce::ToUtf8(w->class_name) + ") destroyed by " + call.client().name);
  }
  model_.Destroy(id);
  if (top_level) Refresh();
  call.Reply();
  CheckWaits();
}

void WindowArea::OnShow(Call<protocol::WindowShow>& call) {
  const std::uint32_t id = call.request().window;
  const std::uint32_t command = call.request().command;
  Window* w = Lookup(call, id);
  if (!w) return;
  // SW_HIDE, SW_SHOWMINIMIZED and SW_MINIMIZE take the window off the screen; SW_SHOWNOACTIVATE,
  // SW_SHOWMINNOACTIVE and SW_SHOWNA show it where it is; the rest show and activate it.
  bool show = !(command == 0 || command == 2 || command == 6);
  bool activate = show && !(command == 4 || command == 7 || command == 8);
  bool top_level = w->parent == 0;
  bool was = model_.Show(id, show);
  w = model_.Find(id);
  // The style bit has to follow the visible field by hand; NotifyChanged below sends both.
  w->style = show ? (w->style | kStyleVisible) : (w->style & ~kStyleVisible);
  if (activate && top_level && w->owner != kServerOwner) model_.Activate(id);
  // Activation may raise a window that was already visible, so it calls for Refresh even with
  // visibility unchanged. Children own no pixels and are left out.
  if (top_level && (was != show || activate)) Refresh();
  if (was != show) NotifyChanged(call.client(), id);
  call.Reply({was ? 1u : 0u});
  if (was != show) CheckWaits();
}

void WindowArea::OnSetPos(Call<protocol::WindowSetPos>& call) {
  const protocol::WindowSetPos& r = call.request();
  const std::uint32_t id = r.window;
  Window* w = Lookup(call, id);
  if (!w) return;
  bool top_level = w->parent == 0;
  Rect rect = w->rect;
  Rect asked = RectFrom(r.x, r.y, r.cx, r.cy);
  if (!(r.flags & kSwpNoMove)) {
    // The right and bottom edges come first, while the old left and top still give the size. {10,
    // 10, 50, 30} moved to (100, 40) becomes {100, 40, 140, 60}.
    rect.right = asked.left + (rect.right - rect.left);
    rect.bottom = asked.top + (rect.bottom - rect.top);
    rect.left = asked.left;
    rect.top = asked.top;
  }
  if (!(r.flags & kSwpNoSize)) {
    // Sized from the corner as it now stands: with cx 60 and cy 25 the same window ends as {100,
    // 40, 160, 65}.
    rect.right = rect.left + (asked.right - asked.left);
    rect.bottom = rect.top + (asked.bottom - asked.top);
  }
  // Covers place, size and visibility; a new z-order alone is not pushed to the owner.
  bool changed = false;
  if (!(rect == w->rect)) {
    model_.Move(id, rect);
    if (top_level) InvalidateWhole(id);
    changed = true;
  }
  if (!(r.flags & kSwpNoZOrder)) model_.Reorder(id, r.insert_after);
  if (r.flags & (kSwpShowWindow | kSwpHideWindow)) {
    // With both flags set, showing wins.
    bool show = (r.flags & kSwpShowWindow) != 0;
    if (model_.Show(id, show) != show) changed = true;
    w = model_.Find(id);
    w->style = show ? (w->style | kStyleVisible) : (w->style & ~kStyleVisible);
  }
  w = model_.Find(id);
  // Comes after Reorder and raises a visible top-level window to the top of its band, so the place
  // asked for lasts only with kSwpNoActivate.
  if (top_level && w->visible && !(r.flags & kSwpNoActivate) && w->owner != kServerOwner) model_.Activate(id);
  if (top_level) Refresh();
  if (changed) NotifyChanged(call.client(), id);
  call.Reply();
  CheckWaits();
}

// The requested bits are merged with the kept ones: a visible, enabled window asked for 0x00C00000
// ends with 0x10C00000.
void WindowArea::OnSetStyle(Call<protocol::WindowSetStyle>& call) {
  const protocol::WindowSetStyle& r = call.request();
  Window* w = Lookup(call, r.window, Access::kOwner);
  if (!w) return;
  // Visibility, the enabled state and the top-most band change only by their own requests.
  w->style = (r.style & ~(kStyleVisible | kStyleDisabled)) | (w->style & (kStyleVisible | kStyleDisabled));
  // Changing kExTopMost here without moving the window would break the bands in z_order_, which
  // InsertTopLevel finds by this flag.
  w->exstyle = (r.exstyle & ~kExTopMost) | (w->exstyle & kExTopMost);
  call.Reply();
}

void WindowArea::OnSetText(Call<protocol::WindowSetText>& call) {
  const protocol::WindowSetText& r = call.request();
  if (r.title.size() > protocol::kMaxTitleChars) return call.Refuse(ERROR_INVALID_PARAMETER);
  if (!Lookup(call, r.window, Access::kOwner)) return;
  model_.SetTitle(r.window, r.title);
  call.Reply();
}

void WindowArea::OnEnable(Call<protocol::WindowEnable>& call) {
  const std::uint32_t id = call.request().window;
  Window* w = Lookup(call, id);
  if (!w) return;
  bool was_disabled = !w->enabled;
  w->enabled = call.request().enable != 0;
  w->style = w->enabled ? (w->style & ~kStyleDisabled) : (w->style | kStyleDisabled);
  // Equal values mean a change, since one flag is the opposite of the other: disabled before and
  // enabled now are both true, enabled before and disabled now both false.
  if (was_disabled == w->enabled) NotifyChanged(call.client(), id);
  call.Reply({was_disabled ? 1u : 0u});
}

void WindowArea::OnSetRegion(Call<protocol::WindowSetRegion>& call) {
  const protocol::WindowSetRegion& r = call.request();
  if (r.rects.size() > protocol::kMaxRegionRects) return call.Refuse(ERROR_INVALID_PARAMETER);
  Window* w = Lookup(call, r.window, Access::kOwner);
  if (!w) return;
  std::vector<Rect> region;
  if (r.has_region) {
    for (const protocol::Rect& part : r.rects) {
      Rect clamped = Clamped(part);
      if (!clamped.empty()) region.push_back(clamped);
    }
  }
  // Kept apart from the list on purpose: true with no parts left gives the window no pixels, while
  // false gives it back its full rectangle.
  w->has_region = r.has_region;
  w->region = std::move(region);
  if (w->parent == 0) Refresh();
  call.Reply();
}

void WindowArea::OnFind(Call<protocol::WindowFind>& call) {
  const protocol::WindowFind& r = call.request();
  // A match of 1 compares the class, 2 the title, 3 both; with neither bit the topmost window is
  // returned. Finding nothing replies 0 and is not a refusal.
  call.Reply({model_.FindTopLevel((r.match & 1) ? &r.class_name : nullptr, (r.match & 2) ? &r.title : nullptr)});
}

void WindowArea::OnGetInfo(Call<protocol::WindowGetInfo>& call) {
  if (const Window* w = Lookup(call, call.request().window)) call.Reply(InfoOf(*w));
}

void WindowArea::OnGetForeground(Call<protocol::WindowGetForeground>& call) { call.Reply({model_.foreground()}); }

void WindowArea::OnGetFocus(Call<protocol::WindowGetFocus>& call) { call.Reply({model_.focus()}); }

void WindowArea::OnSetForeground(Call<protocol::WindowSetForeground>& call) {
  bool done = model_.Activate(call.request().window);
  if (done) Refresh();
  call.Reply({done ? 1u : 0u});
}

void WindowArea::OnSetFocus(Call<protocol::WindowSetFocus>& call) {
  const std::uint32_t id = call.request().window;
  // 0 clears the focus. A focus outside the foreground window is stored but gets no keys, since
  // RouteKey then picks the foreground.
  if (id != 0 && !Lookup(call, id)) return;
  call.Reply({model_.SetFocus(id)});
}

void WindowArea::OnSetCapture(Call<protocol::WindowSetCapture>& call) {
  const std::uint32_t id = call.request().window;
  std::uint32_t previous = model_.capture();
  if (id == 0) {
    const Window* holder = model_.Find(previous);
    // Only the client that owns the capturing window can release it; for others the request
    // changes nothing and still replies with the current holder.
    if (holder && holder->owner == call.client().id) model_.SetCapture(0);
  } else {
    if (!Lookup(call, id)) return;
    model_.SetCapture(id);
  }
  call.Reply({previous});
}

void WindowArea::OnSetCursor(Call<protocol::WindowSetCursor>& call) {
  if (call.request().cursor == 1) {
    wait_cursor_clients_.insert(call.client().id);
  } else {
    wait_cursor_clients_.erase(call.client().id);
  }
  UpdateWaitCursor();
  call.Reply();
}

// If client 3 waits while client 5 owns the foreground window, the answer is false until a window
// of client 3 comes to the front.
bool WindowArea::WantsWaitCursor() const {
  if (wait_cursor_clients_.empty()) return false;
  // A program's cursor is its own: it shows while that program is in front (or nobody is).
  const Window* front = model_.Find(model_.foreground());
  return !front || wait_cursor_clients_.count(front->owner) > 0;
}

// Acts only when wanted and shown differ, so repeated calls neither draw the mark twice nor start
// a second chain of timers.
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
    // Without this, a quick hide and show would leave the old timer running beside the new one.
    if (cursor_timer_) server_.Cancel(cursor_timer_);
    cursor_timer_ = 0;
    server_.screen().Touch();
  }
}

void WindowArea::ScheduleRestamp() {
  // Programs draw over the mark; it is put back a few times a second while it shows, for the
  // eye of a person. The virtual clock puts it back whenever the device settles instead.
  constexpr std::uint32_t kRestampHostMs = 40;
  if (server_.virtual_clock()) return;
  // One shot at a time: each run arms the next, and a run that finds the mark hidden ends the
  // chain. cursor_timer_ is zeroed first, since a fired timer is no longer there to cancel.
  cursor_timer_ = server_.AfterHost(kRestampHostMs, [this] {
    cursor_timer_ = 0;
    if (!marks_.cursor_shown()) return;
    if (marks_.Restamp(server_.screen().pixels())) server_.screen().Touch();
    ScheduleRestamp();
  });
}

void WindowArea::OnSetShownText(Call<protocol::WindowSetShownText>& call) {
  const protocol::WindowSetShownText& r = call.request();
  if (r.text.size() > protocol::kMaxTitleChars) return call.Refuse(ERROR_INVALID_PARAMETER);
  Window* w = Lookup(call, r.window, Access::kOwner);
  if (!w) return;
  w->text = r.text;
  call.Reply();
}

void WindowArea::OnInvalidate(Call<protocol::WindowInvalidate>& call) {
  const protocol::WindowInvalidate& r = call.request();
  if (r.rects.size() > protocol::kMaxRegionRects) return call.Refuse(ERROR_INVALID_PARAMETER);
  std::vector<Rect> rects;
  for (const protocol::Rect& part : r.rects) rects.push_back(Clamped(part));
  std::vector<std::uint32_t> targets;
  // Window 0 addresses all top-level windows; a child is replaced by its top-level window, which
  // owns the pixels.
  if (r.window == 0) {
    targets = model_.z_order();
  } else {
    if (!Lookup(call, r.window)) return;
    targets.push_back(model_.TopLevelOf(r.window));
  }
  for (std::uint32_t t : targets) {
    const Window* w = model_.Find(t);
    if (!w->visible) continue;
    // A request without rectangles means the whole window, taken from its screen rect.
    PushInvalidate(t, rects.empty() ? std::vector<Rect>{w->rect} : rects);
  }
  call.Reply();
}

}  // namespace devsim::server::window
