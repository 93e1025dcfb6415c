// Regions: sets of pixels held as bands of non-overlapping rectangles, for clipping and for
// the window system (SetWindowRgn, update regions), which reads them with RegionRects.
#pragma once

#include <ce/gdi.h>

#include "gdi/objects.h"
#include "gdi/small_rects.h"

#include <span>
#include <vector>

namespace ce::gdi {

class Region {
 public:
  Region() = default;
  // An empty rectangle gives the empty region.
  explicit Region(const RECT& rect);

  // mode is RGN_AND, RGN_OR, RGN_XOR or RGN_DIFF.
  static Region Combine(const Region& a, const Region& b, int mode);

  // Sorted by top, then left; rectangles of one band share top and bottom; none overlap.
  // A region of a few rectangles, as nearly all are, holds them without the heap.
  const SmallRects& rects() const { return rects_; }
  bool empty() const { return rects_.empty(); }
  RECT Bounds() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Type() const;
  bool Contains(int x, int y) const;
  void Offset(int dx, int dy);

  bool operator==(const Region& other) const;

 private:
  SmallRects rects_;
};

// The box round banded rectangles ({0, 0, 0, 0} for none), and what they make: NULLREGION,
// SIMPLEREGION or COMPLEXREGION.
RECT BoundsOf(std::span<const RECT> rects);
int RegionTypeOf(std::span<const RECT> rects);

class RegionObject : public GdiObject {
 public:
  static constexpr ObjectKind kKind = ObjectKind::kRegion;
  RegionObject() : GdiObject(kKind) {}
  Region region;
};

// The region behind a handle, or nullptr.
const Region* LookupRegion(HRGN region);
// The rectangles of a region (empty for an unknown handle), in screen or window coordinates
// as the region holds them.
std::vector<RECT> RegionRects(HRGN region);
// A new region object holding a copy.
HRGN CreateRegion(const Region& region);

}  // namespace ce::gdi
