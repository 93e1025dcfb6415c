/*
 * Paints the card back, the title strip and the icon by filling shapes onto a canvas one after
 * another. Each fill covers what lies beneath it, so the order of the calls is part of the
 * picture.
 */
#include <cmath>

#include "content/pictograms.h"
#include "content/skin_palette.h"
#include "pictures/game_pictures.h"

namespace cardcalc_pictures {
namespace {

constexpr int kCardWidth = 140;
constexpr int kCardHeight = 200;
constexpr image::Rgb kBackBlue{28, 56, 140};
constexpr image::Rgb kBackLine{90, 130, 220};

// A lattice of diamonds, as card backs have.
image::Shape Lattice(double left, double top, double right, double bottom, double step) {
  return image::Shape(image::Box{left, top, right, bottom}, [left, top, step](double x, double y) {
    // u and v run along the two diagonals, and a point is on a line when either remainder is below
    // 1.6. The added 1000 steps keep the second dividend positive without moving the pattern:
    // fmod(-8, 16) is -8 and would count as a line, while 15992 leaves 8.
    const double u = std::fmod((x - left) + (y - top), step), v = std::fmod((x - left) - (y - top) + 1000 * step, step);
    return u < 1.6 || v < 1.6;
  });
}

}  // namespace

image::Canvas DrawCardBack() {
  // This grey stays visible only outside the rounded corners.
  image::Canvas canvas(kCardWidth, kCardHeight, {70, 70, 80});
  canvas.Fill(image::RoundRect(1, 1, kCardWidth - 1, kCardHeight - 1, 10), image::palette::kWhite);
  canvas.Fill(image::RoundRect(8, 8, kCardWidth - 8, kCardHeight - 8, 6), kBackBlue);
  canvas.Fill(Lattice(12, 12, kCardWidth - 12, kCardHeight - 12, 16), kBackLine);
  // Clears the lattice from the middle, so that the ring stands on plain blue.
  canvas.Fill(image::Ellipse(kCardWidth / 2.0, kCardHeight / 2.0, 30, 40), kBackBlue);
  canvas.Fill(image::Ring(kCardWidth / 2.0, kCardHeight / 2.0, 28, 24), image::palette::kWhite);
  return canvas;
}

image::Canvas DrawTitleStrip(std::u16string_view title) {
  image::Canvas canvas(kStripWidth, kStripHeight, image::palette::kTitleTop);
  canvas.FillGradient(image::Rectangle(0, 0, kStripWidth, kStripHeight), image::palette::kTitleTop,
                      image::palette::kTitleBottom);
  canvas.Fill(TextShape(title, u"Arial", 20, 12, 4), image::palette::kTitleText);
  // The arrow lies over the exit spot (x above 750) once the paint has moved the strip 2 to
  // the left.
  canvas.Fill(image::PictogramShape(image::layout::Pictogram::Return, image::Box{762, 2, 788, 28}),
              image::palette::kTitleText);
  return canvas;
}

image::Canvas DrawGameIcon(int size) {
  image::Canvas canvas(size, size, kBackBlue);
  // Coordinates are laid out for 32 pixels; at size 16 the scale is 0.5 and the front card starts
  // at 5.5 instead of 11.
  const double s = size / 32.0;
  canvas.Fill(image::RoundRect(5 * s, 3 * s, 21 * s, 27 * s, 2 * s), image::palette::kWhite);
  canvas.Fill(image::RoundRect(11 * s, 6 * s, 27 * s, 30 * s, 2 * s), image::palette::kValueText);
  return canvas;
}

}  // namespace cardcalc_pictures
