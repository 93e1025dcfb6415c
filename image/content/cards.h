// The 24 Points game's card pictures: three picture sets (suits) of the values 1 to 12, as
// 24-bit BMP files "<set>_<value>.bmp".
#pragma once

#include "content/canvas.h"
#include "content/image_files.h"

namespace image {

inline constexpr int kCardSets = 3;
inline constexpr int kCardValues = 12;
inline constexpr int kCardWidth = 140;
inline constexpr int kCardHeight = 200;

Canvas DrawCard(int set, int value);

void AddCardPictures(ImageFiles& files);

}  // namespace image
