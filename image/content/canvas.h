// An RGB picture that the artwork is painted on, with anti-aliased shape fills.
#pragma once

#include <cstdint>
#include <vector>

#include "content/shapes.h"

namespace image {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// factor below 1 darkens, above 1 lightens (towards white).
Rgb Shade(Rgb colour, double factor);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const;
  // Rows from the top, three bytes R, G, B per pixel.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  void Fill(const Shape& shape, Rgb colour);
  // Colour running from top to bottom of the shape's bounds.
  void FillGradient(const Shape& shape, Rgb top, Rgb bottom);

 private:
  template <typename ColourAt>
  void Paint(const Shape& shape, ColourAt colourAt);
  void Blend(int x, int y, Rgb colour, double coverage);

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace image
