// The owner map in the shared screen and the invalidation of what changes hands.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/utf.h"

#include "window/window_area.h"

namespace devsim::server::window {
namespace {

// Beyond this many rectangles a window is sent the box around them.
constexpr std::size_t kMaxPushedRects = 256;

}  // namespace

// Has a window's areas drawn anew: the server paints its own windows here, and a program is told
// which rectangles to repaint.
void WindowArea::PushInvalidate(std::uint32_t id, const std::vector<Rect>& rects) {
  const Window* w = model_.Find(id);
  if (!w || rects.empty()) return;
  if (w->owner == kServerOwner) {
    std::uint32_t* pixels = server_.screen().pixels();
    const std::uint32_t* owner = server_.screen().owner();
    if (!pixels || !owner) return;
    for (const Rect& r : rects) FillOwned(pixels, owner, id, r, kTaskBarColour);
    server_.screen().Touch();
    return;
  }
  protocol::WindowInvalidated push{id, {}};
  if (rects.size() > kMaxPushedRects) {
    // Grows to hold each rectangle: {0,0,10,10} and {5,20,8,30} give {0,0,10,30}. It may cover
    // pixels that need no repaint.
    Rect box = rects.front();
    for (const Rect& r : rects) {
      box = Rect{std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                 std::max(box.bottom, r.bottom)};
    }
    push.rects.push_back(ToWire(box));
  } else {
    for (const Rect& r : rects) push.rects.push_back(ToWire(r));
  }
  server_.Push(w->owner, push);
}

void WindowArea::HoldScreen(bool held) {
  screen_held_ = held;
  std::uint32_t* shared = server_.screen().owner();
  if (!shared) return;
  if (held) {
    // Id 0 is no window, so while the screen is held no window owns a pixel.
    std::memset(shared, 0, next_map_.size() * sizeof(std::uint32_t));
    server_.screen().OwnersChanged();
    return;
  }
  // Every visible pixel changes hands back, so every window is invalidated.
  Refresh();
}

// Recomputes who owns each pixel, publishes the map if it differs and invalidates what each window
// gained. While the screen is held it does nothing, and whole_ keeps its windows for the next run.
void WindowArea::Refresh() {
  std::uint32_t* shared = server_.screen().owner();
  if (!shared || screen_held_) return;
  model_.ComputeOwnerMap(next_map_.data());
  // Must come before the copy below: it compares the shared map with the new one, and afterwards
  // they would be equal.
  auto gained = GainedAreas(shared, next_map_.data(), WindowModel::kWidth, WindowModel::kHeight);
  const std::size_t bytes = next_map_.size() * sizeof(std::uint32_t);
  if (std::memcmp(shared, next_map_.data(), bytes) != 0) {
    std::memcpy(shared, next_map_.data(), bytes);
    server_.screen().OwnersChanged();
  }
  for (std::uint32_t id : whole_) {
    const Window* w = model_.Find(id);
    // Replaces the gained parts with the full rectangle, so the window is not sent both.
    if (w && w->visible) gained[id] = {w->rect};
  }
  whole_.clear();
  // Runs after the new map is in place, because painting the server's own windows goes by the
  // shared map.
  for (auto& [id, rects] : gained) PushInvalidate(id, rects);
  if (!gained.empty()) server_.screen().Touch();
  // Another program may have come to the front.
  UpdateWaitCursor();
  JournalForeground();
}

void WindowArea::JournalForeground() {
  const std::uint32_t front = model_.foreground();
  // Refresh runs for many reasons; only a change of the foreground window gets a journal line.
  if (front == journaled_foreground_) return;
  journaled_foreground_ = front;
  const Window* w = model_.Find(front);
  if (!w) return Journal("foreground: none");
  char id[16];
  std::snprintf(id, sizeof id, "0x%X", front);
  Journal(std::string("foreground: ") + id + " (" + ce::ToUtf8(w->class_name) + ") of " + OwnerName(*w));
}

}  // namespace devsim::server::window
