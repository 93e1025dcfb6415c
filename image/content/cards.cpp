/*
 * Builds every card picture from vector shapes and stores it as an encoded BMP in the image's file
 * table. AddCardPictures walks the sets and values and DrawCard paints one card; the helpers above
 * them only return geometry, so a card's ink colour is chosen in one place. Sizes and positions
 * are pixels with y growing downwards. Fills cover what was painted before, so DrawCard must go
 * from the background to the frame and then to the marks.
 */
#include "content/cards.h"

#include <string>
#include <vector>

#include "content/device_paths.h"
#include "content/picture_files.h"

namespace image {

namespace {

enum class Suit { Spade, Heart, Diamond };

// Indexed directly by the set number, so callers must stay within 0 to kCardSets - 1. The order
// also decides which suit a file name's first number stands for.
constexpr Suit kSetSuits[kCardSets] = {Suit::Spade, Suit::Heart, Suit::Diamond};

Rgb SuitColour(Suit suit) { return suit == Suit::Spade ? Rgb{24, 24, 32} : Rgb{200, 24, 36}; }

// Two circles make the lobes and a triangle the point. The shape reaches from cy - 0.45 s to cy +
// 0.5 s, so s is close to its height.
Shape HeartShape(double cx, double cy, double s) {
  return Circle(cx - s * 0.24, cy - s * 0.18, s * 0.27) |
         Circle(cx + s * 0.24, cy - s * 0.18, s * 0.27) |
         Polygon({{cx - s * 0.5, cy - s * 0.1}, {cx + s * 0.5, cy - s * 0.1}, {cx, cy + s * 0.5}});
}

Shape SuitShape(Suit suit, double cx, double cy, double s) {
  switch (suit) {
    case Suit::Heart:
      return HeartShape(cx, cy, s);
    case Suit::Diamond:
      return Polygon(
          {{cx, cy - s * 0.5}, {cx + s * 0.38, cy}, {cx, cy + s * 0.5}, {cx - s * 0.38, cy}});
    case Suit::Spade:
      // The heart is turned about its own centre, which puts the point on top, and a triangle adds
      // the stem. The smaller, raised heart leaves room for the stem: the tip lies at cy - 0.51 s
      // and the foot at cy + 0.5 s.
      return Rotated(HeartShape(cx, cy - s * 0.08, s * 0.86), cx, cy - s * 0.08, 180) |
             Polygon({{cx, cy}, {cx + s * 0.2, cy + s * 0.5}, {cx - s * 0.2, cy + s * 0.5}});
  }
  return Rectangle(0, 0, 0, 0);
}

// Seven-segment numerals: segments a (top) to g (middle) per digit.
constexpr const char* kSegments[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                       "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

Shape DigitShape(int digit, double x, double y, double w, double h, double stroke) {
  const double half = stroke / 2;
  // Stroke centre lines sit half a stroke inside the box, so the rounded strokes do not stick out
  // of it. With x = 10, w = 13 and stroke 3.4, l is 11.7 and r is 21.3.
  const double l = x + half, r = x + w - half, t = y + half, m = y + h / 2, b = y + h - half;
  Shape shape = Rectangle(0, 0, 0, 0);
  // The digit is used as a table index unchecked and must be 0 to 9.
  for (const char* seg = kSegments[digit]; *seg; ++seg) {
    switch (*seg) {
      case 'a':
        shape = shape | Capsule(l, t, r, t, half);
        break;
      case 'b':
        shape = shape | Capsule(r, t, r, m, half);
        break;
      case 'c':
        shape = shape | Capsule(r, m, r, b, half);
        break;
      case 'd':
        shape = shape | Capsule(l, b, r, b, half);
        break;
      case 'e':
        shape = shape | Capsule(l, m, l, b, half);
        break;
      case 'f':
        shape = shape | Capsule(l, t, l, m, half);
        break;
      case 'g':
        shape = shape | Capsule(l, m, r, m, half);
        break;
    }
  }
  return shape;
}

// The card value as numerals, left-aligned at x, y.
Shape NumberShape(int value, double x, double y) {
  constexpr double kHeight = 24, kStroke = 3.4;
  const std::string digits = std::to_string(value);
  // Two digits are drawn narrower to keep the corner compact: "12" at x = 10 covers 10 to 20 and
  // 23 to 33. The value must not be negative, because a minus sign would become an index outside
  // the segment table.
  const double width = digits.size() == 1 ? 13 : 10;
  Shape shape = Rectangle(0, 0, 0, 0);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    shape = shape | DigitShape(digits[i] - '0', x + i * (width + 3), y, width, kHeight, kStroke);
  }
  return shape;
}

// Pip positions: x in three columns (0, 0.5, 1), y from 0 (top) to 1 (bottom).
std::vector<Point> PipLayout(int value) {
  const double third = 1.0 / 3, sixth = 1.0 / 6;
  std::vector<Point> sides4;  // four pips down each side
  for (double y : {0.0, third, 2 * third, 1.0}) {
    sides4.push_back({0, y});
    sides4.push_back({1, y});
  }
  std::vector<Point> corners{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  std::vector<Point> six{{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
  // Takes base by value, so the shared lists stay unchanged while the copy grows.
  auto with = [](std::vector<Point> base, std::initializer_list<Point> more) {
    base.insert(base.end(), more);
    return base;
  };
  switch (value) {
    case 1:
      return {{0.5, 0.5}};
    case 2:
      return {{0.5, 0}, {0.5, 1}};
    case 3:
      return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
      return corners;
    case 5:
      return with(corners, {{0.5, 0.5}});
    case 6:
      return six;
    case 7:
      return with(six, {{0.5, 0.25}});
    case 8:
      return with(six, {{0.5, 0.25}, {0.5, 0.75}});
    case 9:
      return with(sides4, {{0.5, 0.5}});
    case 10:
      // A sixth lies halfway between the side rows at 0 and a third, so the middle pips fall into
      // the gaps between the rows.
      return with(sides4, {{0.5, sixth}, {0.5, 1 - sixth}});
    case 11:
      return with(sides4, {{0.5, sixth}, {0.5, 0.5}, {0.5, 1 - sixth}});
    // Eight side pips and four middle ones make 12; any value without its own case gets this
    // layout too.
    default:
      return with(sides4, {{0.5, 0}, {0.5, third}, {0.5, 2 * third}, {0.5, 1}});
  }
}

}  // namespace

Canvas DrawCard(int set, int value) {
  const Suit suit = kSetSuits[set];
  const Rgb ink = SuitColour(suit);
  Canvas canvas(kCardWidth, kCardHeight, {70, 70, 80});
  canvas.Fill(RoundRect(1, 1, kCardWidth - 1, kCardHeight - 1, 10), {255, 255, 255});
  // Subtracting the inner rectangle leaves a ring 1.5 pixels wide, so the white inside it stays as
  // painted.
  canvas.Fill(RoundRect(5, 5, kCardWidth - 5, kCardHeight - 5, 7) -
                  RoundRect(6.5, 6.5, kCardWidth - 6.5, kCardHeight - 6.5, 6),
              {200, 200, 210});

  // Value and suit in the top-left corner, and the same turned round in the bottom-right one.
  const Shape corner = NumberShape(value, 10, 10) | SuitShape(suit, 19, 48, 15);
  // Half a turn about the card's centre carries the top-left marks to the bottom-right corner.
  canvas.Fill(corner | Rotated(corner, kCardWidth / 2.0, kCardHeight / 2.0, 180), ink);

  // The ace shows one large suit sign instead of a pip of the usual size, so it skips the layout
  // loop.
  if (value == 1) {
    canvas.Fill(SuitShape(suit, kCardWidth / 2.0, kCardHeight / 2.0, 58), ink);
    return canvas;
  }
  for (const Point& pip : PipLayout(value)) {
    // Columns land at x = 48, 70 and 92 and rows between y = 50 and 150, so the layout point (0.5,
    // 0.5) is the card's centre (70, 100).
    const double x = 48 + pip.x * 44;
    const double y = 50 + pip.y * 100;
    Shape shape = SuitShape(suit, x, y, value >= 10 ? 19 : 22);  // twelve pips need room
    if (pip.y > 0.5) shape = Rotated(shape, x, y, 180);          // lower pips stand upside down
    canvas.Fill(shape, ink);
  }
  return canvas;
}

void AddCardPictures(ImageFiles& files) {
  for (int set = 0; set < kCardSets; ++set) {
    for (int value = 1; value <= kCardValues; ++value) {
      const std::string name =
          std::string(kCardFolder) + std::to_string(set) + "_" + std::to_string(value) + ".bmp";
      files[name].bytes = EncodeBmp24(DrawCard(set, value));
    }
  }
}

}  // namespace image
