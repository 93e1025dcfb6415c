/*
 * Represents a figure as a bounding box together with a test whether a point lies inside. The
 * basic figures derive both from their measurements, while the operators and transforms capture
 * copies of their operands and ask them in turn, so a composed shape is a tree of nested tests
 * that does not depend on the originals staying alive. Bounds may be wider than the figure they
 * enclose.
 */
#include "content/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace image {

namespace {

Box Join(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Box Overlap(const Box& a, const Box& b) {
  Box box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
  // Boxes that do not meet would come out inverted, so they collapse to no width or height: spans
  // 0 to 10 and 20 to 30 give 20 to 20.
  if (box.right < box.left) box.right = box.left;
  if (box.bottom < box.top) box.bottom = box.top;
  return box;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

Shape operator|(const Shape& a, const Shape& b) {
  return Shape(Join(a.bounds_, b.bounds_),
               [a, b](double x, double y) { return a.Contains(x, y) || b.Contains(x, y); });
}

Shape operator&(const Shape& a, const Shape& b) {
  return Shape(Overlap(a.bounds_, b.bounds_),
               [a, b](double x, double y) { return a.Contains(x, y) && b.Contains(x, y); });
}

Shape operator-(const Shape& a, const Shape& b) {
  // Cutting cannot enlarge a figure, so the first shape's bounds still hold, though they may now
  // be loose.
  return Shape(a.bounds_,
               [a, b](double x, double y) { return a.Contains(x, y) && !b.Contains(x, y); });
}

Shape Rectangle(double left, double top, double right, double bottom) {
  return Shape::Solid({left, top, right, bottom});
}

Shape RoundRect(double left, double top, double right, double bottom, double radius) {
  // Limits the radius to half the shorter side, or the clamps below would get a lower limit above
  // the upper one: a 10 by 4 box with radius 6 uses 2.
  radius = std::min({radius, (right - left) / 2, (bottom - top) / 2});
  return Shape({left, top, right, bottom}, [=](double x, double y) {
    // Finds the nearest point of the rectangle inset by the radius. Within that radius of it the
    // point is inside, which gives straight sides and round corners.
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    const double dx = x - cx;
    const double dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
  });
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
  return Shape({cx - rx, cy - ry, cx + rx, cy + ry}, [=](double x, double y) {
    // Scaling by the radii turns the ellipse into a unit circle; neither radius may be 0.
    const double nx = (x - cx) / rx;
    const double ny = (y - cy) / ry;
    return nx * nx + ny * ny <= 1.0;
  });
}

Shape Circle(double cx, double cy, double radius) { return Ellipse(cx, cy, radius, radius); }

Shape Ring(double cx, double cy, double outer, double inner) {
  return Circle(cx, cy, outer) - Circle(cx, cy, inner);
}

Shape Polygon(std::vector<Point> points) {
  // Needs at least one point. Starting from the first one, not from a zero box, keeps the origin
  // out of the bounds.
  Box box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const Point& p : points) box = Join(box, {p.x, p.y, p.x, p.y});
  return Shape(box, [points = std::move(points)](double x, double y) {
    bool inside = false;
    // Counts the edges crossed by a ray to the right; an odd number means inside. j trails i and
    // starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point& a = points[i];
      const Point& b = points[j];
      // The first condition holds only when the ends lie on different sides of y, so the division
      // is never by zero. For the edge (0, 0) to (10, 10) the point (3, 5) counts, as 3 < 5.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
    return inside;
  });
}

Shape Capsule(double x0, double y0, double x1, double y1, double halfWidth) {
  const Box box{std::min(x0, x1) - halfWidth, std::min(y0, y1) - halfWidth,
                std::max(x0, x1) + halfWidth, std::max(y0, y1) + halfWidth};
  return Shape(box, [=](double x, double y) {
    const double vx = x1 - x0;
    const double vy = y1 - y0;
    const double length2 = vx * vx + vy * vy;
    // Position of the nearest point along the segment, 0 at the start and 1 at the end. The clamp
    // gives the round ends, and a segment without length becomes a disc.
    double t = length2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = x - (x0 + t * vx);
    const double dy = y - (y0 + t * vy);
    return dx * dx + dy * dy <= halfWidth * halfWidth;
  });
}

Shape Sector(double cx, double cy, double radius, double fromDegrees, double toDegrees) {
  const double from = Radians(fromDegrees);
  const double span = Radians(toDegrees - fromDegrees);
  return Circle(cx, cy, radius) & Shape({cx - radius, cy - radius, cx + radius, cy + radius},
                                        [=](double x, double y) {
                                          // Measures the angle from the start of the sector and
                                          // wraps it into one full turn, so a sector may span 0
                                          // degrees. From -50 to 50, a point at -10 gives 40 and
                                          // is inside; one at -160 wraps to 250, beyond the span
                                          // of 100.
                                          double a = std::atan2(y - cy, x - cx) - from;
                                          a = std::fmod(a, 2 * std::numbers::pi);
                                          if (a < 0) a += 2 * std::numbers::pi;
                                          return a <= span;
                                        });
}

Shape Shifted(const Shape& shape, double dx, double dy) {
  const Box& b = shape.Bounds();
  return Shape({b.left + dx, b.top + dy, b.right + dx, b.bottom + dy},
               [shape, dx, dy](double x, double y) { return shape.Contains(x - dx, y - dy); });
}

Shape Rotated(const Shape& shape, double cx, double cy, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  // The turned bounds: the box around the four turned corners.
  const Box& b = shape.Bounds();
  Box box{cx, cy, cx, cy};
  bool first = true;
  for (const Point& p : {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom},
                         Point{b.right, b.bottom}}) {
    const double x = cx + (p.x - cx) * c - (p.y - cy) * s;
    const double y = cy + (p.x - cx) * s + (p.y - cy) * c;
    // The first corner replaces the starting box; joining it would pull the pivot into the bounds
    // of a shape that lies away from it.
    box = first ? Box{x, y, x, y} : Join(box, {x, y, x, y});
    first = false;
  }
  return Shape(box, [shape, cx, cy, c, s](double x, double y) {
    // Turn the point back onto the original shape.
    const double ox = cx + (x - cx) * c + (y - cy) * s;
    // The inverse turn, with the signs of the sine terms swapped against the corner formula above.
    const double oy = cy - (x - cx) * s + (y - cy) * c;
    return shape.Contains(ox, oy);
  });
}

}  // namespace image
