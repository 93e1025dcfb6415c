// The game's artwork, drawn when the programs are built: the card back shown before the first
// deal, the title strip of each build and the icon.
#pragma once

#include <string_view>

#include "content/canvas.h"

namespace cardcalc_pictures {

inline constexpr int kStripWidth = 800;
inline constexpr int kStripHeight = 30;

// 140 x 200, as the card pictures are.
image::Canvas DrawCardBack();
// A blue bar with the title at its left and a return arrow near its right end, over the
// window's exit spot.
image::Canvas DrawTitleStrip(std::u16string_view title);
image::Canvas DrawGameIcon(int size);

// The text as the platform's font engine draws it in bold at that height, its top left at
// (left, top).
image::Shape TextShape(std::u16string_view text, const char16_t* face, int pixelHeight, double left, double top);

}  // namespace cardcalc_pictures
