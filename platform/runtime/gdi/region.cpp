/*
 * Builds, combines and queries regions, and offers them through the platform's handle calls.
 * Combine cuts both operands at every top and bottom edge, combines the x spans within each band,
 * and joins neighbouring bands that come out alike, so that a set of pixels has just one list of
 * rectangles. Equality, the region type and the early stops in scans all rely on that form. The
 * handle functions look up the object, work on the Region inside it, and report its type or a
 * failure.
 */
#include "gdi/region.h"

#include <ce/gdi.h>

#include <algorithm>

namespace ce::gdi {
namespace {

// A half-open range of x: left is inside, right is not.
struct Span {
  LONG left;
  LONG right;
};

// The spans of `rects` that cover the whole band [y0, y1).
void BandSpans(const SmallRects& rects, LONG y0, LONG y1, std::vector<Span>* out) {
  // The band must lie between neighbouring edges of the combined list, so that a rectangle covers
  // all of it or none. The scan can stop at the first top below y0 because rectangles are sorted
  // by top, and the spans come out sorted by left.
  out->clear();
  for (const RECT& r : rects) {
    if (r.top > y0) break;
    if (r.bottom >= y1) out->push_back({r.left, r.right});
  }
}

bool Keep(int mode, bool in_a, bool in_b) {
  switch (mode) {
    case RGN_AND:
      return in_a && in_b;
    case RGN_OR:
      return in_a || in_b;
    case RGN_XOR:
      return in_a != in_b;
    case RGN_DIFF:
      return in_a && !in_b;
  }
  // An unknown mode keeps nothing, so the general path of Combine yields an empty region for it.
  return false;
}

void CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int mode,
                  std::vector<LONG>& xs, std::vector<Span>* out) {
  // Between neighbouring x edges membership in a and b cannot change, so one test at the left edge
  // settles each piece. For RGN_DIFF with a = [0, 10) and b = [3, 5), the edges 0, 3, 5, 10 leave
  // [0, 3) and [5, 10). Both inputs must be sorted and free of overlaps, as ia and ib only move
  // forward.
  out->clear();
  xs.clear();
  for (const Span& s : a) xs.insert(xs.end(), {s.left, s.right});
  for (const Span& s : b) xs.insert(xs.end(), {s.left, s.right});
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::size_t ia = 0, ib = 0;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    LONG x0 = xs[i], x1 = xs[i + 1];
    while (ia < a.size() && a[ia].right <= x0) ++ia;
    while (ib < b.size() && b[ib].right <= x0) ++ib;
    bool in_a = ia < a.size() && a[ia].left <= x0;
    bool in_b = ib < b.size() && b[ib].left <= x0;
    if (!Keep(mode, in_a, in_b)) continue;
    // Pieces that touch are joined, or [0, 5) and [5, 10) would stay two spans and break the
    // single form that equality needs.
    if (!out->empty() && out->back().right == x0) {
      out->back().right = x1;
    } else {
      out->push_back({x0, x1});
    }
  }
}

// Kept from call to call, so that combining regions needs the heap only for a region larger than
// any before. Drawing runs on one thread, and Combine calls nothing that combines.
struct Scratch {
  std::vector<LONG> ys, xs;
  std::vector<Span> sa, sb, spans, previous;
};

Scratch& scratch() {
  // Allocated on first use and never freed, so the reference stays valid until the process ends.
  static auto* s = new Scratch;
  return *s;
}

}  // namespace

Region::Region(const RECT& rect) {
  if (rect.left < rect.right && rect.top < rect.bottom) rects_.push_back(rect);
}

Region Region::Combine(const Region& a, const Region& b, int mode) {
  // Every region is in the banded form made here, so with an empty operand or two single
  // rectangles the answer is at hand; those are nearly all that the window system combines.
  if (a.empty() || b.empty()) {
    // With nothing in b, a less b is a; with nothing in a, that is also a, the empty region. A
    // mode not listed falls through to the general path.
    switch (mode) {
      case RGN_AND:
        return Region{};
      case RGN_DIFF:
        return a;
      case RGN_OR:
      case RGN_XOR:
        return a.empty() ? b : a;
    }
  } else if (mode == RGN_AND && a.rects_.size() == 1 && b.rects_.size() == 1) {
    const RECT& p = a.rects_[0];
    const RECT& q = b.rects_[0];
    // Rectangles that do not meet give left >= right or top >= bottom here, which the constructor
    // turns into the empty region.
    return Region(RECT{std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
                       std::min(p.bottom, q.bottom)});
  }
  Scratch& work = scratch();
  std::vector<LONG>& ys = work.ys;
  ys.clear();
  // For (0, 0, 10, 10) RGN_OR (5, 5, 15, 15) the edges are 0, 5, 10, 15, and the three bands hold
  // the spans [0, 10), [0, 15) and [5, 15), one rectangle each.
  for (const RECT& r : a.rects_) ys.insert(ys.end(), {r.top, r.bottom});
  for (const RECT& r : b.rects_) ys.insert(ys.end(), {r.top, r.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  Region result;
  std::vector<Span>& sa = work.sa;
  std::vector<Span>& sb = work.sb;
  std::vector<Span>& spans = work.spans;
  std::vector<Span>& previous = work.previous;
  std::size_t previous_start = 0;  // index of the last emitted band's first rectangle
  LONG previous_bottom = 0;
  bool have_previous = false;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    LONG y0 = ys[i], y1 = ys[i + 1];
    BandSpans(a.rects_, y0, y1, &sa);
    BandSpans(b.rects_, y0, y1, &sb);
    CombineSpans(sa, sb, mode, work.xs, &spans);
    if (spans.empty()) continue;
    // Like spans are not enough: the last band must also end exactly at y0, or growing it would
    // fill the gap between the two.
    bool same = have_previous && previous_bottom == y0 && spans.size() == previous.size() &&
                std::equal(spans.begin(), spans.end(), previous.begin(),
                           [](const Span& p, const Span& q) {
                             return p.left == q.left && p.right == q.right;
                           });
    if (same) {
      // Grow the last band downwards instead of starting an identical one.
      for (std::size_t k = previous_start; k < result.rects_.size(); ++k) result.rects_[k].bottom = y1;
    } else {
      previous_start = result.rects_.size();
      for (const Span& s : spans) result.rects_.push_back({s.left, y0, s.right, y1});
      previous = spans;
      have_previous = true;
    }
    // Moves on whether the band was grown or started, so that a third like band can still join.
    previous_bottom = y1;
  }
  return result;
}

RECT BoundsOf(std::span<const RECT> rects) {
  if (rects.empty()) return {0, 0, 0, 0};
  RECT box = rects.front();
  for (const RECT& r : rects) {
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
  }
  return box;
}

int RegionTypeOf(std::span<const RECT> rects) {
  if (rects.empty()) return NULLREGION;
  return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT Region::Bounds() const { return BoundsOf(rects_); }

int Region::Type() const { return RegionTypeOf(rects_); }

bool Region::Contains(int x, int y) const {
  for (const RECT& r : rects_) {
    // No later rectangle can hold the point, as tops only increase.
    if (r.top > y) break;
    if (y < r.bottom && x >= r.left && x < r.right) return true;
  }
  return false;
}

void Region::Offset(int dx, int dy) {
  for (RECT& r : rects_) {
    // Moving every edge by the same amount keeps the order and the bands, so nothing has to be
    // rebuilt.
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

bool Region::operator==(const Region& other) const {
  // Comparing the lists in order is enough, because equal sets of pixels have equal lists.
  return std::equal(rects_.begin(), rects_.end(), other.rects_.begin(), other.rects_.end(),
                    [](const RECT& p, const RECT& q) {
                      return p.left == q.left && p.top == q.top && p.right == q.right &&
                             p.bottom == q.bottom;
                    });
}

const Region* LookupRegion(HRGN region) {
  RegionObject* object = LookupAs<RegionObject>(region);
  // The pointer leads into the object itself, so it must not be used after the object is gone.
  return object ? &object->region : nullptr;
}

std::vector<RECT> RegionRects(HRGN region) {
  const Region* r = LookupRegion(region);
  // Returns a copy, which later changes to the region do not affect.
  return r ? std::vector<RECT>(r->rects().begin(), r->rects().end()) : std::vector<RECT>{};
}

HRGN CreateRegion(const Region& region) {
  auto object = std::make_unique<RegionObject>();
  object->region = region;
  return static_cast<HRGN>(AddObject(std::move(object)));
}

}  // namespace ce::gdi

using ce::gdi::LookupAs;
using ce::gdi::Region;
using ce::gdi::RegionObject;

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  // The platform accepts the corners in either order.
  RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  // Equal left and right, or top and bottom, still make a valid object, holding the empty region.
  return ce::gdi::CreateRegion(Region(r));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  RegionObject* object = LookupAs<RegionObject>(region);
  if (!object) return FALSE;
  RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  object->region = Region(r);
  return TRUE;
}

int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode) {
  RegionObject* d = LookupAs<RegionObject>(dest);
  const Region* a = ce::gdi::LookupRegion(source1);
  if (!d || !a) return ERROR;
  // Handled before source2 is looked up, so a copy ignores that handle.
  if (mode == RGN_COPY) {
    d->region = *a;
    return d->region.Type();
  }
  const Region* b = ce::gdi::LookupRegion(source2);
  // The range test works because the modes from RGN_AND to RGN_DIFF are consecutive numbers.
  if (!b || mode < RGN_AND || mode > RGN_DIFF) {
    SetLastError(b ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return ERROR;
  }
  // Combine builds a separate result before the assignment, so dest may also be either source.
  d->region = Region::Combine(*a, *b, mode);
  return d->region.Type();
}

int OffsetRgn(HRGN region, int dx, int dy) {
  RegionObject* object = LookupAs<RegionObject>(region);
  if (!object) return ERROR;
  object->region.Offset(dx, dy);
  return object->region.Type();
}

int GetRgnBox(HRGN region, LPRECT box) {
  const Region* r = ce::gdi::LookupRegion(region);
  if (!r || !box) return ERROR;
  *box = r->Bounds();
  return r->Type();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  const Region* r = ce::gdi::LookupRegion(region);
  return r && r->Contains(x, y) ? TRUE : FALSE;
}
