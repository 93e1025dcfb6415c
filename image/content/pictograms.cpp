/*
 * Describes each pictogram as a shape put together from simple figures by union, intersection and
 * difference. A Grid made from the target area maps design coordinates of 0 to 100 into it, and
 * Draw picks the figure and builds it through that Grid. The result holds geometry only, without
 * colour or pixels, so one description serves any size.
 */
#include "content/pictograms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace image {

namespace {

using layout::Pictogram;

// Pictograms are designed on a 100 x 100 grid and scaled into their square.
class Grid {
 public:
  // The shorter side sets the size and the rest is split evenly: an area from (0, 0) to (200, 100)
  // gives size 100, left 50 and top 0.
  explicit Grid(const Box& area) {
    size_ = std::min(area.right - area.left, area.bottom - area.top);
    left_ = (area.left + area.right - size_) / 2;
    top_ = (area.top + area.bottom - size_) / 2;
  }
  double X(double u) const { return left_ + u * size_ / 100; }
  double Y(double v) const { return top_ + v * size_ / 100; }
  // Lengths and radii are scaled but not moved, unlike the coordinates from X and Y.
  double L(double length) const { return length * size_ / 100; }

  Shape Rect(double l, double t, double r, double b) const {
    return Rectangle(X(l), Y(t), X(r), Y(b));
  }
  Shape Round(double l, double t, double r, double b, double radius) const {
    return RoundRect(X(l), Y(t), X(r), Y(b), L(radius));
  }
  Shape Disc(double cx, double cy, double radius) const { return Circle(X(cx), Y(cy), L(radius)); }
  Shape Oval(double cx, double cy, double rx, double ry) const {
    return Ellipse(X(cx), Y(cy), L(rx), L(ry));
  }
  Shape Band(double cx, double cy, double outer, double inner) const {
    return Ring(X(cx), Y(cy), L(outer), L(inner));
  }
  Shape Poly(std::initializer_list<Point> points) const {
    std::vector<Point> scaled;
    for (const Point& p : points) scaled.push_back({X(p.x), Y(p.y)});
    return Polygon(std::move(scaled));
  }
  Shape Stroke(double x0, double y0, double x1, double y1, double halfWidth) const {
    return Capsule(X(x0), Y(y0), X(x1), Y(y1), L(halfWidth));
  }
  // Angles are passed on unscaled, because both axes share one scale.
  Shape Slice(double cx, double cy, double radius, double from, double to) const {
    return Sector(X(cx), Y(cy), L(radius), from, to);
  }
  // Turns about the grid's centre; with y growing downwards, positive degrees turn clockwise.
  Shape Turned(const Shape& shape, double degrees) const {
    return Rotated(shape, X(50), Y(50), degrees);
  }

 private:
  double left_, top_, size_;
};

// Stays within the left half, up to x = 50, which leaves room for the waves or the cross on the
// right.
Shape Speaker(const Grid& g) {
  return g.Poly({{10, 38}, {28, 38}, {50, 18}, {50, 82}, {28, 62}, {10, 62}});
}

// The tab reaches down to 40 and the body starts at 30, so the two overlap and leave no gap.
Shape Folder(const Grid& g) {
  return g.Round(8, 30, 92, 82, 6) | g.Round(8, 20, 44, 40, 5);
}

Shape Draw(Pictogram pictogram, const Grid& g) {
  switch (pictogram) {
    case Pictogram::Navigation:  // map pin
      // The hole is cut after the union because it reaches down to y = 47 while the triangle
      // starts at 46; cut from the disc alone, it would be partly filled again.
      return (g.Disc(50, 36, 27) | g.Poly({{25, 46}, {75, 46}, {50, 94}})) - g.Disc(50, 36, 11);
    case Pictogram::Music:  // two beamed notes
      // Each stem's right edge meets that of its note head: 30 + 13 = 43 and 72 + 13 = 85.
      return g.Oval(30, 76, 13, 10) | g.Oval(72, 68, 13, 10) | g.Rect(36, 22, 43, 76) |
             g.Rect(78, 14, 85, 68) | g.Poly({{36, 22}, {85, 12}, {85, 26}, {36, 36}});
    case Pictogram::Video:  // camera body and lens cone
      return g.Round(6, 26, 66, 74, 8) | g.Poly({{62, 50}, {94, 28}, {94, 72}});
    case Pictogram::Assistant:  // four small tiles
      return g.Round(14, 14, 46, 46, 7) | g.Round(54, 14, 86, 46, 7) |
             g.Round(14, 54, 46, 86, 7) | g.Round(54, 54, 86, 86, 7);
    case Pictogram::Game: {  // game pad with cross and two buttons
      const Shape cross = g.Rect(18, 48, 42, 56) | g.Rect(26, 40, 34, 64);
      return g.Round(6, 28, 94, 76, 22) - cross - g.Disc(66, 46, 6) - g.Disc(78, 58, 6);
    }
    case Pictogram::Settings: {  // gear
      Shape gear = g.Disc(50, 50, 30);
      // The tooth at the top is repeated every 45 degrees. It ends at y = 28, inside the disc that
      // starts at 20, so the teeth join the body.
      for (int k = 0; k < 8; ++k) gear = gear | g.Turned(g.Round(43, 6, 57, 28, 3), 45.0 * k);
      return gear - g.Disc(50, 50, 13);
    }
    case Pictogram::Return:  // U-turn arrow
      // The ring is clipped to its right half, and the two bars continue it exactly: its upper arm
      // lies between 52 - 28 = 24 and 52 - 16 = 36, its lower one between 68 and 80.
      return (g.Band(55, 52, 28, 16) & g.Rect(55, 0, 100, 100)) | g.Rect(32, 24, 55, 36) |
             g.Rect(30, 68, 55, 80) | g.Poly({{10, 30}, {34, 12}, {34, 48}});
    case Pictogram::Back:  // arrow to the left
      return g.Poly({{10, 50}, {46, 16}, {46, 84}}) | g.Rect(44, 38, 90, 62);
    case Pictogram::Photo:  // framed landscape with a sun
      return (g.Round(8, 16, 92, 84, 6) - g.Rect(16, 24, 84, 76)) |
             g.Poly({{16, 76}, {40, 44}, {56, 64}, {68, 52}, {84, 76}}) | g.Disc(66, 38, 7);
    case Pictogram::Text:  // page with lines
      return g.Round(18, 8, 82, 92, 6) - g.Rect(28, 22, 72, 29) - g.Rect(28, 37, 72, 44) -
             g.Rect(28, 52, 72, 59) - g.Rect(28, 67, 58, 74);
    case Pictogram::Volume:  // speaker with two waves
    case Pictogram::Speaker:
      // The slice from -50 to 50 degrees keeps only the part of each ring that faces right, as 0
      // degrees points right. Its radius must exceed the ring's outer one, or the wave would be
      // trimmed.
      return Speaker(g) | (g.Band(50, 50, 24, 16) & g.Slice(50, 50, 40, -50, 50)) |
             (g.Band(50, 50, 40, 32) & g.Slice(50, 50, 44, -50, 50));
    case Pictogram::SpeakerMuted:
      return Speaker(g) | g.Stroke(62, 36, 88, 64, 5) | g.Stroke(62, 64, 88, 36, 5);
    case Pictogram::Display: {  // sun
      Shape sun = g.Disc(50, 50, 17);
      // With its round end a ray reaches y = 26 and the disc starts at 33, so a gap of 7 separates
      // them.
      for (int k = 0; k < 8; ++k) sun = sun | g.Turned(g.Stroke(50, 8, 50, 22, 4), 45.0 * k);
      return sun;
    }
    case Pictogram::NaviSetting:  // compass
      // The needle's tips at 14 and 86 just touch the ring's inner edge, 36 from the centre.
      return (g.Band(50, 50, 44, 36) | g.Poly({{50, 14}, {61, 50}, {50, 86}, {39, 50}})) -
             g.Disc(50, 50, 4);
    case Pictogram::Calibrate:  // cross hair
      // The bars cross the ring and stop at 38 and 62, clear of the dot, which spans 45 to 55.
      return g.Band(50, 50, 32, 25) | g.Rect(47, 6, 53, 38) | g.Rect(47, 62, 53, 94) |
             g.Rect(6, 47, 38, 53) | g.Rect(62, 47, 94, 53) | g.Disc(50, 50, 5);
    case Pictogram::Skin:  // palette
      return g.Oval(50, 52, 42, 34) - g.Disc(30, 40, 7) - g.Disc(50, 30, 7) - g.Disc(70, 38, 7) -
             g.Disc(28, 62, 7) - g.Disc(62, 66, 9);
    case Pictogram::System:  // "i" in a ring
      return g.Band(50, 50, 42, 34) | g.Disc(50, 30, 6) | g.Round(44, 42, 56, 74, 3);
    case Pictogram::Plus:
      return g.Rect(18, 42, 82, 58) | g.Rect(42, 18, 58, 82);
    case Pictogram::Minus:
      return g.Rect(18, 42, 82, 58);
    case Pictogram::ArrowLeft:
      return g.Poly({{22, 50}, {70, 16}, {70, 84}});
    case Pictogram::ArrowRight:
      return g.Poly({{78, 50}, {30, 16}, {30, 84}});
    case Pictogram::ArrowUp:
      return g.Poly({{50, 20}, {86, 72}, {14, 72}});
    case Pictogram::ArrowDown:
      return g.Poly({{50, 80}, {86, 28}, {14, 28}});
    case Pictogram::Folder:
      return Folder(g);
    case Pictogram::FolderUp:
      return Folder(g) - g.Poly({{50, 40}, {68, 60}, {56, 60}, {56, 74}, {44, 74}, {44, 60},
                                 {32, 60}});
  }
  // A value that matches no case ends here with a rectangle of no area.
  return g.Rect(0, 0, 0, 0);
}

}  // namespace

Shape PictogramShape(Pictogram pictogram, const Box& area) { return Draw(pictogram, Grid(area)); }

}  // namespace image
