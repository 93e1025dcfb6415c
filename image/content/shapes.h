// Plane figures for the image's artwork, each a point test with a bounding box, and their
// union, intersection and difference.
#pragma once

#include <functional>
#include <vector>

namespace image {

struct Box {
  double left, top, right, bottom;
};

struct Point {
  double x, y;
};

class Shape {
 public:
  using Test = std::function<bool(double x, double y)>;

  Shape(Box bounds, Test inside) : bounds_(bounds), inside_(std::move(inside)) {}
  // A shape that fills its whole bounds (a rectangle).
  static Shape Solid(Box bounds) {
    Shape shape(bounds, [](double, double) { return true; });
    shape.solid_ = true;
    return shape;
  }

  bool Contains(double x, double y) const {
    return x >= bounds_.left && x < bounds_.right && y >= bounds_.top && y < bounds_.bottom &&
           inside_(x, y);
  }
  const Box& Bounds() const { return bounds_; }
  bool IsSolid() const { return solid_; }

  friend Shape operator|(const Shape& a, const Shape& b);
  friend Shape operator&(const Shape& a, const Shape& b);
  friend Shape operator-(const Shape& a, const Shape& b);

 private:
  Box bounds_;
  Test inside_;
  bool solid_ = false;
};

Shape Rectangle(double left, double top, double right, double bottom);
Shape RoundRect(double left, double top, double right, double bottom, double radius);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Circle(double cx, double cy, double radius);
Shape Ring(double cx, double cy, double outer, double inner);
// Points in order around the figure; the even-odd rule decides the inside.
Shape Polygon(std::vector<Point> points);
// A thick line with round ends.
Shape Capsule(double x0, double y0, double x1, double y1, double halfWidth);
// The pie slice between two angles in degrees, 0 pointing right, counting clockwise on screen.
Shape Sector(double cx, double cy, double radius, double fromDegrees, double toDegrees);
Shape Shifted(const Shape& shape, double dx, double dy);
// The shape turned by an angle in degrees about a point, clockwise on screen.
Shape Rotated(const Shape& shape, double cx, double cy, double degrees);

}  // namespace image
