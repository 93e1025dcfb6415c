/*
 * Works out where windows show by combining regions in screen coordinates. Shape gives a window's
 * own outline, ClippedShape cuts it to its ancestors, and VisibleArea takes away what siblings
 * above and children cover; InvalidateArea uses that to mark what needs painting. Child lists run
 * from the topmost window down, an order VisibleArea and ChildAt both rely on. MoveTree keeps the
 * descendants' stored screen rectangles in step with a moved window.
 */
#include "window/visible_area.h"

#include <algorithm>

#include <ce/gdi.h>

#include "controls/system_classes.h"

namespace ce::win {

bool ShownOnScreen(const Window& w) {
  for (const Window* cur = &w; cur; cur = cur->parent ? Find(cur->parent) : nullptr) {
    if (!cur->visible()) return false;
  }
  return true;
}

gdi::Region Shape(const Window& w) {
  gdi::Region r(w.rect);
  if (!w.has_region) return r;
  gdi::Region cut;
  for (const RECT& part : w.region) {
    // Region parts count from the window's corner. The sums are made in 64 bits, since a part may
    // reach to the ends of the LONG range.
    const std::int64_t x = w.rect.left, y = w.rect.top;
    RECT s{WindowCoordinate(part.left + x), WindowCoordinate(part.top + y), WindowCoordinate(part.right + x),
           WindowCoordinate(part.bottom + y)};
    cut = gdi::Region::Combine(cut, gdi::Region(s), RGN_OR);
  }
  return gdi::Region::Combine(r, cut, RGN_AND);
}

gdi::Region ClippedShape(const Window& w) {
  if (!ShownOnScreen(w)) return gdi::Region{};
  gdi::Region r = Shape(w);
  for (const Window* p = w.parent ? Find(w.parent) : nullptr; p; p = p->parent ? Find(p->parent) : nullptr) {
    r = gdi::Region::Combine(r, Shape(*p), RGN_AND);
  }
  return r;
}

gdi::Region VisibleArea(const Window& w) {
  gdi::Region r = ClippedShape(w);
  if (r.empty()) return r;
  // Siblings above this window and above each of its ancestors.
  for (const Window* cur = &w; cur->parent; cur = Find(cur->parent)) {
    const Window* p = Find(cur->parent);
    for (HWND sibling : p->children) {
      // Siblings listed before this window lie above it and cover it; those after it lie below and
      // take nothing away.
      if (sibling == cur->hwnd) break;
      const Window* s = Find(sibling);
      if (s && s->visible()) r = gdi::Region::Combine(r, Shape(*s), RGN_DIFF);
    }
  }
  for (HWND child : w.children) {
    const Window* c = Find(child);
    if (c && c->visible()) r = gdi::Region::Combine(r, Shape(*c), RGN_DIFF);
  }
  return r;
}

HWND ChildAt(HWND window, int x, int y) {
  const Window* w = Find(window);
  if (!w) return nullptr;
  for (HWND child : w->children) {
    const Window* c = Find(child);
    if (!c || !c->visible() || !c->enabled() || controls::LetsPenThrough(*c)) continue;
    if (Shape(*c).Contains(x, y)) return ChildAt(child, x, y);
  }
  return window;
}

void InvalidateArea(HWND top, const gdi::Region& area) {
  Window* w = Find(top);
  if (!w || area.empty()) return;
  gdi::Region part = gdi::Region::Combine(VisibleArea(*w), area, RGN_AND);
  if (!part.empty()) {
    // Update regions count from the window's corner: screen point (310, 310) in a window at (300,
    // 300) is kept as (10, 10).
    part.Offset(-w->rect.left, -w->rect.top);
    w->update = gdi::Region::Combine(w->update, part, RGN_OR);
    w->erase = true;
  }
  std::vector<HWND> children = w->children;
  for (HWND child : children) InvalidateArea(child, area);
}

LONG WindowCoordinate(std::int64_t v) {
  return static_cast<LONG>(std::clamp<std::int64_t>(v, -(1 << 28), 1 << 28));
}

void MoveTree(Window& w, const RECT& rect) {
  // Widened before subtracting, as the distance between two LONG values may not fit in a LONG.
  const std::int64_t dx = std::int64_t{rect.left} - w.rect.left;
  const std::int64_t dy = std::int64_t{rect.top} - w.rect.top;
  w.rect = rect;
  if (dx == 0 && dy == 0) return;
  for (HWND child : w.children) {
    Window* c = Find(child);
    if (!c) continue;
    MoveTree(*c, RECT{WindowCoordinate(c->rect.left + dx), WindowCoordinate(c->rect.top + dy),
                      WindowCoordinate(c->rect.right + dx), WindowCoordinate(c->rect.bottom + dy)});
  }
}

}  // namespace ce::win
