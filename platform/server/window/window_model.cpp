/*
 * Keeps the windows in a map by id and their stacking in separate id lists: z_order_ for top-level
 * windows, children for the rest. Create and Destroy keep map and lists in step, and other methods
 * rely on that when they look up a listed id without a check. Top-most windows form an unbroken
 * band at the front of z_order_, which InsertTopLevel maintains. Hiding or destroying a window
 * ends in HandOnForeground, which settles the foreground and focus. ComputeOwnerMap turns the
 * stacking into pixels, RoutePen reads such a map, and GainedAreas compares two of them.
 */
#include "window/window_model.h"

#include <ce/wstr.h>

#include <algorithm>

namespace devsim::server::window {

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Disjoint inputs leave the right edge below the left: 0..10 with 20..30 gives left 20 and right
  // 10. Such results become the all-zero Rect, so empty intersections compare equal.
  if (r.empty()) return Rect{};
  return r;
}

std::uint32_t WindowModel::Create(std::uint32_t owner, std::uint32_t parent, std::u16string class_name,
                                  std::u16string title, const Rect& rect, std::uint32_t style,
                                  std::uint32_t exstyle) {
  // 0 stands for no window, both as parent and as result. Testing the parent first also keeps
  // windows_[parent] below from making a blank entry for an unknown id.
  if (parent != 0 && !Find(parent)) return 0;
  std::uint32_t id = next_id_++;
  Window& w = windows_[id];
  w.id = id;
  w.parent = parent;
  w.owner = owner;
  w.class_name = std::move(class_name);
  w.title = std::move(title);
  w.rect = rect;
  w.style = style;
  w.exstyle = exstyle;
  if (parent == 0) {
    InsertTopLevel(id, (exstyle & kExTopMost) != 0, 0);
  } else {
    // Like the dialog controls made from a template: the first made stays first.
    windows_[parent].children.push_back(id);
  }
  FindsChanged();
  return id;
}

std::vector<std::uint32_t> WindowModel::Destroy(std::uint32_t id) {
  std::vector<std::uint32_t> removed;
  Window* w = Find(id);
  if (!w) return removed;
  // A copy is needed because each recursive call unlinks its child from w->children while this
  // loop runs.
  std::vector<std::uint32_t> children = w->children;
  for (std::uint32_t child : children) {
    std::vector<std::uint32_t> sub = Destroy(child);
    removed.insert(removed.end(), sub.begin(), sub.end());
  }
  w = Find(id);
  // Unlink reads the id and the parent from the map entry, so it has to come before the erase.
  Unlink(*w);
  windows_.erase(id);
  removed.push_back(id);
  // A stale capture would make RouteTo drop the pen as if the window were disabled, so the dead id
  // is cleared from all three fields.
  if (capture_ == id) capture_ = 0;
  if (focus_ == id) focus_ = 0;
  if (foreground_ == id) foreground_ = 0;
  HandOnForeground();
  FindsChanged();
  return removed;
}

std::vector<std::uint32_t> WindowModel::DestroyOwnedBy(std::uint32_t owner) {
  std::vector<std::uint32_t> removed;
  for (;;) {
    // The search starts over after each Destroy, which may erase several entries and so invalidate
    // an iterator kept across it. Descendants go along whoever owns them, so the result can hold
    // windows of other owners.
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& kv) { return kv.second.owner == owner; });
    if (it == windows_.end()) return removed;
    std::vector<std::uint32_t> sub = Destroy(it->first);
    removed.insert(removed.end(), sub.begin(), sub.end());
  }
}

Window* WindowModel::Find(std::uint32_t id) {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

const Window* WindowModel::Find(std::uint32_t id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

std::uint32_t WindowModel::TopLevelOf(std::uint32_t id) const {
  const Window* w = Find(id);
  while (w && w->parent != 0) w = Find(w->parent);
  return w ? w->id : 0;
}

std::uint32_t WindowModel::ZIndex(std::uint32_t id) const {
  const Window* w = Find(id);
  if (!w) return 0;
  // The parent is sure to exist, since Create demands it and Destroy removes children first. An
  // unknown id has already answered 0, the same as the top place.
  const std::vector<std::uint32_t>& list = w->parent ? Find(w->parent)->children : z_order_;
  auto it = std::find(list.begin(), list.end(), id);
  return static_cast<std::uint32_t>(it - list.begin());
}

std::vector<std::uint32_t>& WindowModel::SiblingsOf(const Window& w) {
  return w.parent ? windows_[w.parent].children : z_order_;
}

void WindowModel::Unlink(const Window& w) {
  std::vector<std::uint32_t>& list = SiblingsOf(w);
  list.erase(std::remove(list.begin(), list.end(), w.id), list.end());
}

// Top-most windows stay above the others; `below_index` counts from the top of the band.
void WindowModel::InsertTopLevel(std::uint32_t id, bool top_most, std::size_t below_index) {
  // Expects `id` to be out of z_order_ already, or it would be listed twice. The flag is set to
  // match the band, because the scans below find the bands by the flags of the listed windows.
  Window& w = windows_[id];
  if (top_most) {
    w.exstyle |= kExTopMost;
  } else {
    w.exstyle &= ~kExTopMost;
  }
  std::size_t band_start = 0;
  if (!top_most) {
    while (band_start < z_order_.size() && (windows_[z_order_[band_start]].exstyle & kExTopMost)) ++band_start;
  }
  std::size_t band_end = band_start;
  while (band_end < z_order_.size() && ((windows_[z_order_[band_end]].exstyle & kExTopMost) != 0) == top_most) ++band_end;
  // With two top-most and three normal windows the normal band runs from 2 to 5: below_index 1
  // gives place 3, and an oversized index such as 5 stops at 5, the bottom.
  std::size_t at = std::min(band_start + below_index, band_end);
  z_order_.insert(z_order_.begin() + static_cast<std::ptrdiff_t>(at), id);
}

void WindowModel::PlaceTopLevelAtTop(std::uint32_t id) {
  Window& w = windows_[id];
  Unlink(w);
  InsertTopLevel(id, (w.exstyle & kExTopMost) != 0, 0);
}

bool WindowModel::Show(std::uint32_t id, bool visible) {
  Window* w = Find(id);
  if (!w) return false;
  bool was = w->visible;
  w->visible = visible;
  if (was != visible) FindsChanged();
  if (!visible && was) {
    if (foreground_ && TopLevelOf(foreground_) == id) foreground_ = 0;
    HandOnForeground();
  }
  return was;
}

void WindowModel::Move(std::uint32_t id, const Rect& rect) {
  Window* w = Find(id);
  if (!w) return;
  // The offset is taken before the rect is replaced. Going from (10, 10) to (30, 15) shifts the
  // descendants by 20 and 5; a pure resize gives 0 and 0 and leaves them alone.
  int dx = rect.left - w->rect.left;
  int dy = rect.top - w->rect.top;
  w->rect = rect;
  if (dx == 0 && dy == 0) return;
  std::vector<std::uint32_t> pending = w->children;
  while (!pending.empty()) {
    Window& c = windows_[pending.back()];
    pending.pop_back();
    c.rect = Rect{c.rect.left + dx, c.rect.top + dy, c.rect.right + dx, c.rect.bottom + dy};
    pending.insert(pending.end(), c.children.begin(), c.children.end());
  }
}

void WindowModel::Reorder(std::uint32_t id, std::uint32_t insert_after) {
  Window* w = Find(id);
  // A window cannot go below itself: Unlink would remove the very id that is then searched for as
  // the anchor.
  if (!w || insert_after == id) return;
  if (w->parent != 0) {
    std::vector<std::uint32_t>& list = SiblingsOf(*w);
    if (insert_after != kInsertTop && insert_after != kInsertBottom &&
        std::find(list.begin(), list.end(), insert_after) == list.end())
      return;
    Unlink(*w);
    if (insert_after == kInsertTop || insert_after == kInsertTopMost || insert_after == kInsertNoTopMost) {
      list.insert(list.begin(), id);
    } else if (insert_after == kInsertBottom) {
      list.push_back(id);
    } else {
      list.insert(std::find(list.begin(), list.end(), insert_after) + 1, id);
    }
    return;
  }
  const std::vector<std::uint32_t> before = z_order_;
  ReorderTopLevel(id, insert_after);
  FindsChangedSince(before);
}

void WindowModel::ReorderTopLevel(std::uint32_t id, std::uint32_t insert_after) {
  Window* w = Find(id);
  bool top_most = (w->exstyle & kExTopMost) != 0;
  if (insert_after == kInsertTop) {
    PlaceTopLevelAtTop(id);
  } else if (insert_after == kInsertTopMost) {
    Unlink(*w);
    InsertTopLevel(id, true, 0);
  } else if (insert_after == kInsertNoTopMost) {
    Unlink(*w);
    InsertTopLevel(id, false, 0);
  } else if (insert_after == kInsertBottom) {
    Unlink(*w);
    InsertTopLevel(id, false, z_order_.size());
  } else {
    const Window* after = Find(insert_after);
    if (!after || after->parent != 0) return;
    Unlink(*w);
    bool after_top_most = (after->exstyle & kExTopMost) != 0;
    if (after_top_most != top_most) {
      // Below a top-most window from the normal band means the top of the normal band; a
      // top-most window put below a normal one stays top-most, at the bottom of its band.
      InsertTopLevel(id, top_most, top_most ? z_order_.size() : 0);
      return;
    }
    std::size_t band_start = 0;
    if (!top_most) {
      while (band_start < z_order_.size() && (windows_[z_order_[band_start]].exstyle & kExTopMost)) ++band_start;
    }
    // The anchor's place is counted after Unlink, then made relative to the band. In T, A, B, C
    // with T top-most, moving C below A finds A at 1 and the band start at 1, so the index is 1
    // and the order becomes T, A, C, B.
    std::size_t at = static_cast<std::size_t>(std::find(z_order_.begin(), z_order_.end(), insert_after) - z_order_.begin());
    InsertTopLevel(id, top_most, at + 1 - band_start);
  }
}

bool WindowModel::Activate(std::uint32_t id) {
  std::uint32_t top = TopLevelOf(id);
  Window* w = Find(top);
  if (!w || w->owner == kServerOwner) return false;
  const std::vector<std::uint32_t> before = z_order_;
  PlaceTopLevelAtTop(top);
  FindsChangedSince(before);
  foreground_ = top;
  focus_ = id;
  return true;
}

// Keeps a foreground that still exists and is visible, even when the focus is 0; RouteKey then
// falls back to the foreground. Otherwise the topmost visible window of a program takes over, or 0
// when there is none.
void WindowModel::HandOnForeground() {
  if (foreground_) {
    const Window* f = Find(foreground_);
    if (f && f->visible) return;
  }
  foreground_ = 0;
  for (std::uint32_t id : z_order_) {
    const Window& w = windows_.at(id);
    if (w.visible && w.owner != kServerOwner) {
      foreground_ = id;
      break;
    }
  }
  if (focus_ == 0 || TopLevelOf(focus_) != foreground_) focus_ = foreground_;
}

// A null pointer leaves that test out, so two nulls yield the topmost window. Hidden windows count
// too, and a title must match exactly.
std::uint32_t WindowModel::FindTopLevel(const std::u16string* class_name, const std::u16string* title) const {
  for (std::uint32_t id : z_order_) {
    const Window& w = windows_.at(id);
    if (class_name && _wcsicmp(w.class_name.c_str(), class_name->c_str()) != 0) continue;
    if (title && w.title != *title) continue;
    return id;
  }
  return 0;
}

void WindowModel::SetTitle(std::uint32_t id, std::u16string title) {
  Window* w = Find(id);
  if (!w || w->title == title) return;
  w->title = std::move(title);
  FindsChanged();
}

std::uint32_t WindowModel::SetFocus(std::uint32_t id) {
  std::uint32_t previous = focus_;
  if (id == 0 || Find(id)) focus_ = id;
  return previous;
}

std::uint32_t WindowModel::SetCapture(std::uint32_t id) {
  std::uint32_t previous = capture_;
  if (id == 0 || Find(id)) capture_ = id;
  return previous;
}

void WindowModel::ComputeOwnerMap(std::uint32_t* map) const {
  std::fill(map, map + kWidth * kHeight, 0u);
  const Rect screen{0, 0, kWidth, kHeight};
  auto fill = [&](const Rect& r, std::uint32_t id) {
    for (int y = r.top; y < r.bottom; ++y) std::fill(map + y * kWidth + r.left, map + y * kWidth + r.right, id);
  };
  for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
    const Window& w = windows_.at(*it);
    if (!w.visible) continue;
    Rect bounds = Intersect(w.rect, screen);
    if (bounds.empty()) continue;
    if (!w.has_region) {
      fill(bounds, w.id);
      continue;
    }
    // Region parts are relative to the window: a part from 0 to 5 in a window at left 10 covers 10
    // to 15. A region without parts leaves the window no pixels.
    for (const Rect& part : w.region) {
      Rect r{part.left + w.rect.left, part.top + w.rect.top, part.right + w.rect.left, part.bottom + w.rect.top};
      r = Intersect(r, bounds);
      if (!r.empty()) fill(r, w.id);
    }
  }
}

bool WindowModel::Usable(std::uint32_t id) const {
  for (const Window* w = Find(id); w; w = w->parent ? Find(w->parent) : nullptr) {
    if (!w->enabled) return false;
  }
  return Find(id) != nullptr;
}

Route WindowModel::RoutePen(int x, int y, const std::uint32_t* owner_map) const {
  // A capture wins before the point is looked at, so the pen reaches the capturing window even off
  // the screen, and owner_map is not read.
  std::uint32_t target = capture_;
  if (target == 0) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return RouteTo(0, "off the screen");
    target = owner_map[y * kWidth + x];
  }
  return RouteTo(target, "no window there");
}

Route WindowModel::RouteKey() const {
  std::uint32_t target = foreground_;
  if (focus_ && TopLevelOf(focus_) == foreground_) target = focus_;
  return RouteTo(target, "no foreground window");
}

Route WindowModel::RouteTo(std::uint32_t target, const char* without) const {
  Route r;
  if (target == 0) {
    r.why = without;
    return r;
  }
  if (!Usable(target)) {
    r.why = "window disabled";
    return r;
  }
  r.window = target;
  r.owner = Find(target)->owner;
  return r;
}

std::map<std::uint32_t, std::vector<Rect>> GainedAreas(const std::uint32_t* before, const std::uint32_t* after,
                                                        int width, int height) {
  std::map<std::uint32_t, std::vector<Rect>> out;
  // Per window, the rectangles that reach down to the row above: a run of the same extent on
  // this row extends them.
  std::map<std::uint32_t, std::vector<std::size_t>> open;
  for (int y = 0; y < height; ++y) {
    std::map<std::uint32_t, std::vector<std::size_t>> next_open;
    const std::uint32_t* b = before + static_cast<std::size_t>(y) * width;
    const std::uint32_t* a = after + static_cast<std::size_t>(y) * width;
    int x = 0;
    while (x < width) {
      std::uint32_t id = a[x];
      if (id == 0 || b[x] == id) {
        ++x;
        continue;
      }
      int start = x;
      while (x < width && a[x] == id && b[x] != id) ++x;
      std::vector<Rect>& rects = out[id];
      bool extended = false;
      for (std::size_t index : open[id]) {
        Rect& r = rects[index];
        // A run from 2 to 5 on rows 0 and 1 first makes {2, 0, 5, 1}, then grows it to {2, 0, 5,
        // 2}. A run of another extent starts a new rectangle.
        if (r.left == start && r.right == x && r.bottom == y) {
          r.bottom = y + 1;
          next_open[id].push_back(index);
          extended = true;
          break;
        }
      }
      if (!extended) {
        rects.push_back(Rect{start, y, x, y + 1});
        // Indices are kept instead of pointers, because push_back may move the rectangles.
        next_open[id].push_back(rects.size() - 1);
      }
    }
    // Rectangles not extended on this row drop out, so a run after a gap starts a new one.
    open = std::move(next_open);
  }
  return out;
}

}  // namespace devsim::server::window
