/*
 * Paints shapes with smooth edges into an RGB pixel buffer. Fill and FillGradient both go through
 * Paint, which clips the shape to the canvas, works out how much of each pixel it covers, and has
 * Blend mix the colour in by that share. Later shapes lie over earlier ones, so the order of calls
 * matters.
 */
#include "content/canvas.h"

#include <algorithm>
#include <cmath>

namespace image {

namespace {

constexpr int kSamples = 4;  // per axis and pixel, for smooth edges

// Rounds to the nearest value, so 127.5 becomes 128, and holds results outside 0 to 255 at the
// ends.
std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
          Channel(a.b + (b.b - a.b) * t)};
}

// Up to 1 the factor darkens; above 1 the excess is the share of white. A channel of 100 becomes
// 50 at 0.5 and 178 at 1.5, and from 2 on the result is white.
Rgb Shade(Rgb colour, double factor) {
  if (factor <= 1.0) {
    return {Channel(colour.r * factor), Channel(colour.g * factor), Channel(colour.b * factor)};
  }
  return Mix(colour, {255, 255, 255}, std::min(factor - 1.0, 1.0));
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
  for (std::size_t i = 0; i < pixels_.size(); i += 3) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
  }
}

// Does not check its arguments; x and y must lie on the canvas.
Rgb Canvas::At(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void Canvas::Blend(int x, int y, Rgb colour, double coverage) {
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  const Rgb mixed = Mix({pixels_[i], pixels_[i + 1], pixels_[i + 2]}, colour, coverage);
  pixels_[i] = mixed.r;
  pixels_[i + 1] = mixed.g;
  pixels_[i + 2] = mixed.b;
}

template <typename ColourAt>
void Canvas::Paint(const Shape& shape, ColourAt colourAt) {
  const Box& b = shape.Bounds();
  // Rounding outwards takes in pixels the shape covers only in part.
  const int x0 = std::max(0, static_cast<int>(std::floor(b.left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.top)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(b.right)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(b.bottom)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (shape.IsSolid()) {
        // Exact coverage: the share of the pixel inside the bounds.
        const double w = std::min(x + 1.0, b.right) - std::max(static_cast<double>(x), b.left);
        const double h = std::min(y + 1.0, b.bottom) - std::max(static_cast<double>(y), b.top);
        // Both signs are tested because two negative lengths would multiply to a positive
        // coverage.
        if (w > 0 && h > 0) Blend(x, y, colourAt(y), w * h);
        continue;
      }
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis; 6 hits of 16
          // give a coverage of 0.375.
          hits += shape.Contains(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
        }
      }
      if (hits > 0) Blend(x, y, colourAt(y), static_cast<double>(hits) / (kSamples * kSamples));
    }
  }
}

void Canvas::Fill(const Shape& shape, Rgb colour) {
  Paint(shape, [colour](int) { return colour; });
}

void Canvas::FillGradient(const Shape& shape, Rgb top, Rgb bottom) {
  const Box& b = shape.Bounds();
  // At least 1, so a flat shape does not divide by zero.
  const double height = std::max(1.0, b.bottom - b.top);
  // The colour is taken at the row's centre: for bounds from 10 to 20, row 10 gives 0.05 and row
  // 19 gives 0.95. The clamp serves rows whose centre lies just outside the bounds.
  Paint(shape,
        [&](int y) { return Mix(top, bottom, std::clamp((y + 0.5 - b.top) / height, 0.0, 1.0)); });
}

}  // namespace image
