// Pixels and lines: SetPixel, GetPixel, MoveToEx, LineTo and Polyline. A line leaves out its
// last point, as the platform draws it.
#include <ce/gdi.h>

#include "gdi/fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ce::gdi {
namespace {

void Plot(const DrawTarget& t, int x, int y, int width, std::uint32_t xrgb) {
  const int from = -(width - 1) / 2;
  for (int dy = from; dy < from + width; ++dy) {
    for (int dx = from; dx < from + width; ++dx) {
      if (std::uint8_t* p = VisiblePixel(t, x + dx, y + dy)) WriteXrgb(t.surface.format, p, xrgb);
    }
  }
}

// Cuts the segment to the box [left, right] x [top, bottom] (Liang-Barsky); false when it
// misses the box.
bool ClipSegment(double* x0, double* y0, double* x1, double* y1, double left, double top, double right,
                 double bottom) {
  const double dx = *x1 - *x0, dy = *y1 - *y0;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {*x0 - left, right - *x0, *y0 - top, bottom - *y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  const double ax = *x0 + t0 * dx, ay = *y0 + t0 * dy;
  *x1 = *x0 + t1 * dx, *y1 = *y0 + t1 * dy;
  *x0 = ax, *y0 = ay;
  return true;
}

// Logical (x0, y0) to (x1, y1), without the end point.
void DrawLine(DcObject* d, const DrawTarget& t, int x0, int y0, int x1, int y1) {
  if (d->pen->null()) return;
  const std::uint32_t colour = XrgbFromColorref(d->pen->colour);
  const int width = d->pen->width;
  std::int64_t x = static_cast<std::int64_t>(x0) + t.origin.x, y = static_cast<std::int64_t>(y0) + t.origin.y;
  std::int64_t ex = static_cast<std::int64_t>(x1) + t.origin.x, ey = static_cast<std::int64_t>(y1) + t.origin.y;
  if (y == ey && width == 1) {
    // Horizontal lines are most of what programs draw: one span.
    std::int64_t a = x <= ex ? x : ex + 1, b = x <= ex ? ex : x + 1;
    if (y < 0 || y >= t.surface.height) return;
    a = std::max<std::int64_t>(a, 0), b = std::min<std::int64_t>(b, t.surface.width);
    if (a >= b) return;
    ForEachSpanOnRow(t, static_cast<int>(y), static_cast<int>(a), static_cast<int>(b), [&](int row, int p, int q) {
      FillRow(t.surface.format, t.surface.At(p, row), colour, q - p);
    });
    return;
  }
  // A line far longer than the surface is first cut to the part that can show.
  bool end_cut = false;
  const std::int64_t reach = 4 * (static_cast<std::int64_t>(t.surface.width) + t.surface.height) + 64;
  if (std::max(std::llabs(ex - x), std::llabs(ey - y)) > reach) {
    double ax = static_cast<double>(x), ay = static_cast<double>(y);
    double bx = static_cast<double>(ex), by = static_cast<double>(ey);
    const double margin = width + 1;
    if (!ClipSegment(&ax, &ay, &bx, &by, -margin, -margin, t.surface.width + margin, t.surface.height + margin)) {
      return;
    }
    end_cut = bx != static_cast<double>(ex) || by != static_cast<double>(ey);
    x = std::llround(ax), y = std::llround(ay), ex = std::llround(bx), ey = std::llround(by);
  }
  const std::int64_t dx = std::llabs(ex - x), dy = -std::llabs(ey - y);
  const int sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
  std::int64_t err = dx + dy;
  for (;;) {
    const bool last = x == ex && y == ey;
    if (last && !end_cut) break;
    if (x >= -width && y >= -width && x < t.surface.width + width && y < t.surface.height + width) {
      Plot(t, static_cast<int>(x), static_cast<int>(y), width, colour);
    }
    if (last) break;
    std::int64_t e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

// The surface memory of a logical point of the DC; nullptr where the DC cannot draw it (off its
// surface, clipped away, or another window's).
std::uint8_t* LogicalPixel(HDC dc, int x, int y, PixelFormat* format) {
  DcObject* d = LookupAs<DcObject>(dc);
  DrawTarget t;
  if (!d || !GetDrawTarget(d, &t)) return nullptr;
  std::int64_t px = static_cast<std::int64_t>(x) + t.origin.x, py = static_cast<std::int64_t>(y) + t.origin.y;
  if (px < INT32_MIN || py < INT32_MIN || px > INT32_MAX || py > INT32_MAX) return nullptr;
  *format = t.surface.format;
  return VisiblePixel(t, static_cast<int>(px), static_cast<int>(py));
}

}  // namespace
}  // namespace ce::gdi

using namespace ce::gdi;

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  PixelFormat format = PixelFormat::kXrgb32;
  std::uint8_t* p = LogicalPixel(dc, x, y, &format);
  if (!p) return CLR_INVALID;
  WriteXrgb(format, p, XrgbFromColorref(colour));
  return ColorrefFromXrgb(ReadXrgb(format, p));
}

COLORREF GetPixel(HDC dc, int x, int y) {
  PixelFormat format = PixelFormat::kXrgb32;
  const std::uint8_t* p = LogicalPixel(dc, x, y, &format);
  return p ? ColorrefFromXrgb(ReadXrgb(format, p)) : CLR_INVALID;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return FALSE;
  if (previous) *previous = d->position;
  d->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  DcObject* d = LookupAs<DcObject>(dc);
  DrawTarget t;
  if (!d || !GetDrawTarget(d, &t)) return FALSE;
  DrawLine(d, t, d->position.x, d->position.y, x, y);
  d->position = {x, y};
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  DcObject* d = LookupAs<DcObject>(dc);
  DrawTarget t;
  if (!d || !points || count < 2 || !GetDrawTarget(d, &t)) return FALSE;
  for (int i = 0; i + 1 < count; ++i) DrawLine(d, t, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
  return TRUE;
}
