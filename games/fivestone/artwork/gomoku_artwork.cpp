/*
 * Draws the board, stones, marker, mask, title strip and icon of the game. InDisc decides the
 * round outline for stones, marker and mask alike, so their edges agree pixel for pixel. The board
 * is built up in layers, with grain first, then lines, then star points, and each layer covers the
 * one before.
 */
#include "artwork/gomoku_artwork.h"

#include <cmath>

#include "content/shapes.h"

namespace fivestone::artwork {
namespace {

using image::Canvas;
using image::Rgb;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWoodLight{226, 186, 128};
constexpr Rgb kWoodDark{200, 154, 96};
constexpr Rgb kGridLine{60, 40, 20};
// The disc's middle and radius, in pixels of a 16-pixel picture.
constexpr int kDiscMiddle = 8;
// The squared limit is 56.25, so offsets 7 and 2 (53) are inside, while 7 and 3 (58) are outside.
// The disc spans pixels 1 to 15, and it does not grow with the canvas.
constexpr double kDiscRadius = 7.5;

void Put(Canvas& canvas, int x, int y, Rgb colour) { canvas.Fill(image::Rectangle(x, y, x + 1, y + 1), colour); }

// A stone lit from the upper left: `light` at the highlight, `shadow` at the far rim.
Canvas DrawDisc(int width, int height, Rgb light, Rgb shadow) {
  Canvas canvas(width, height, kWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!InDisc(x, y)) continue;
      // The highlight sits at (5, 5). Pixel (13, 13) is about 11.3 away and gets 0.87 of the way
      // to the shadow colour.
      const double distance = std::hypot(x - (kDiscMiddle - 3), y - (kDiscMiddle - 3));
      Put(canvas, x, y, image::Mix(light, shadow, std::min(distance / 13.0, 1.0)));
    }
  }
  return canvas;
}

}  // namespace

bool InDisc(int x, int y) {
  const int dx = x - kDiscMiddle, dy = y - kDiscMiddle;
  return dx * dx + dy * dy <= kDiscRadius * kDiscRadius;
}

Canvas DrawBoard() {
  Canvas board(kBoardSide, kBoardSide, kWoodLight);
  // Grain: rows of slowly changing shade.
  for (int y = 0; y < kBoardSide; ++y) {
    // t stays between 0 and 1, so a row takes at most 60 percent of the dark shade. The inner sine
    // shifts the phase, which makes the bands uneven.
    const double t = 0.5 + 0.5 * std::sin(y * 0.21 + 2.0 * std::sin(y * 0.037));
    board.Fill(image::Rectangle(0, y, kBoardSide, y + 1), image::Mix(kWoodLight, kWoodDark, 0.6 * t));
  }
  const int last = (kLines - 1) * kLinePitch;
  for (int i = 0; i < kLines; ++i) {
    const int x = kFirstLineX + i * kLinePitch, y = kFirstLineY + i * kLinePitch;
    // The extra 1 takes in the last crossing line's own pixel, which closes the grid's corner.
    board.Fill(image::Rectangle(x, kFirstLineY, x + 1, kFirstLineY + last + 1), kGridLine);
    board.Fill(image::Rectangle(kFirstLineX, y, kFirstLineX + last + 1, y + 1), kGridLine);
  }
  // Counted in lines from 0. These places are symmetrical on 15 lines and do not follow a change
  // of kLines.
  constexpr int kStars[5][2] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};
  for (const auto& star : kStars) {
    // The 0.5 centres the star on a line that is one pixel wide.
    board.Fill(image::Circle(kFirstLineX + star[0] * kLinePitch + 0.5, kFirstLineY + star[1] * kLinePitch + 0.5, 3),
               kGridLine);
  }
  return board;
}

Canvas DrawStone(bool dark) {
  return dark ? DrawDisc(kStoneWidth, kStoneHeight, Rgb{110, 110, 110}, Rgb{10, 10, 10})
              : DrawDisc(kStoneWidth, kStoneHeight, Rgb{250, 250, 244}, Rgb{176, 176, 168});
}

Canvas DrawMarker() { return DrawDisc(kMaskSide, kMaskSide, Rgb{255, 120, 110}, Rgb{170, 0, 0}); }

// Black where DrawMarker paints its disc and white elsewhere; both pictures share one side length.
Canvas DrawMask() {
  Canvas mask(kMaskSide, kMaskSide, kWhite);
  for (int y = 0; y < kMaskSide; ++y) {
    for (int x = 0; x < kMaskSide; ++x) {
      if (InDisc(x, y)) Put(mask, x, y, kBlack);
    }
  }
  return mask;
}

Canvas DrawTitleStrip() {
  Canvas strip(kTitleWidth, kTitleHeight, kWhite);
  strip.FillGradient(image::Rectangle(0, 0, kTitleWidth, kTitleHeight), Rgb{255, 196, 96}, Rgb{226, 108, 16});
  return strip;
}

Canvas DrawIcon(int side) {
  Canvas icon(side, side, kWoodLight);
  const double cell = side / 4.0;
  for (int i = 1; i < 4; ++i) {
    // Rounded down so that each line fills whole pixels. A side of 16 gives lines at 4, 8 and 12,
    // with stones of radius 1.8 on their crossings.
    const double at = std::floor(i * cell);
    icon.Fill(image::Rectangle(at, 0, at + 1, side), kGridLine);
    icon.Fill(image::Rectangle(0, at, side, at + 1), kGridLine);
  }
  icon.Fill(image::Circle(cell + 0.5, cell + 0.5, cell * 0.45), kBlack);
  icon.Fill(image::Circle(2 * cell + 0.5, 2 * cell + 0.5, cell * 0.45), kWhite);
  icon.Fill(image::Circle(3 * cell + 0.5, cell + 0.5, cell * 0.45), kBlack);
  return icon;
}

}  // namespace fivestone::artwork
