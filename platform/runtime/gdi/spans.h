// Where a DC may draw, as row spans: its clip rectangles and, for a window's DC, the runs of
// pixels its window owns. Every drawing operation writes through these.
#pragma once

#include "gdi/dc.h"
#include "gdi/owner_runs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace ce::gdi {

struct DrawTarget {
  Surface surface;
  POINT origin{0, 0};                      // surface point of logical (0, 0)
  std::span<const RECT> clip;               // surface coordinates, banded
  std::uint32_t window = 0;                 // 0: no owner check
  OwnerRuns* owners = nullptr;              // the screen's, when window is not 0
  DeferredPixels* deferred = nullptr;       // a compatible bitmap's tiles not in memory yet
};

// False when the DC has nowhere to draw (no surface memory).
bool GetDrawTarget(DcObject* dc, DrawTarget* out);

// Calls fn(y, a, b) for each run [a, b) of row y within [x0, x1) that the DC's window owns.
template <class Fn>
void ForEachSpanInRun(const DrawTarget& t, int y, int x0, int x1, Fn&& fn) {
  if (!t.window) {
    // Whatever a span is used for, its pixels are in memory first.
    if (t.deferred) t.deferred->Materialize(y, x0, x1);
    fn(y, x0, x1);
    return;
  }
  const std::span<const OwnerRun> runs = t.owners->Row(y);
  for (const OwnerRun* r = RunAt(runs, x0); r != runs.data() + runs.size() && r->left < x1; ++r) {
    if (r->window == t.window) fn(y, std::max(r->left, x0), std::min(r->right, x1));
  }
}

// Calls fn(r) for each non-empty part r of `rect` (surface coordinates) that the DC's clip lets
// it draw, top to bottom, whoever owns those pixels: the caller looks at the owners itself.
template <class Fn>
void ForEachClipRect(const DrawTarget& t, const RECT& rect, Fn&& fn) {
  for (const RECT& c : t.clip) {
    if (c.top >= rect.bottom) break;
    const RECT r{std::max(c.left, rect.left), std::max(c.top, rect.top), std::min(c.right, rect.right),
                 std::min(c.bottom, rect.bottom)};
    if (r.top < r.bottom && r.left < r.right) fn(r);
  }
}

// The same as fn(y, x0, x1) for each row of each part.
template <class Fn>
void ForEachClipSpan(const DrawTarget& t, const RECT& rect, Fn&& fn) {
  ForEachClipRect(t, rect, [&](const RECT& r) {
    for (int y = r.top; y < r.bottom; ++y) fn(y, r.left, r.right);
  });
}

// Calls fn(y, x0, x1) for each visible run within `rect` (surface coordinates), [x0, x1).
template <class Fn>
void ForEachSpan(const DrawTarget& t, const RECT& rect, Fn&& fn) {
  ForEachClipSpan(t, rect, [&](int y, int x0, int x1) { ForEachSpanInRun(t, y, x0, x1, fn); });
}

// The same for one row [x0, x1) of surface row y.
template <class Fn>
void ForEachSpanOnRow(const DrawTarget& t, int y, int x0, int x1, Fn&& fn) {
  for (const RECT& c : t.clip) {
    if (c.top > y) break;
    if (y >= c.bottom) continue;
    int left = std::max<int>(c.left, x0), right = std::min<int>(c.right, x1);
    if (left < right) ForEachSpanInRun(t, y, left, right, fn);
  }
}

// Whether the DC's window owns every pixel of `rect` (surface coordinates) that lies on the
// surface; true for a DC that is not limited to a window's pixels.
bool OwnsAll(const DrawTarget& t, const RECT& rect);

// Whether surface pixel (x, y) is visible to the DC.
bool Visible(const DrawTarget& t, int x, int y);
// The memory of surface pixel (x, y), in memory, when it is visible to the DC; nullptr if not.
std::uint8_t* VisiblePixel(const DrawTarget& t, int x, int y);

// A reusable scratch row of at least `bytes` bytes, aligned for 32-bit pixels; slot tells
// concurrent uses within one operation apart.
std::uint8_t* Scratch(int slot, std::size_t bytes);

}  // namespace ce::gdi
