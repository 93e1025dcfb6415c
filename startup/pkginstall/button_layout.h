// Where the page's two buttons lie on a screen of a given size: spread over its width, in a
// row 76 to 50 pixels above its bottom edge.
#pragma once

#include <ce/ce.h>

enum PageButton { kNoButton = -1, kReturnButton = 1, kUpdateButton = 2 };

inline constexpr int kButtonWidth = 76;
inline constexpr int kButtonHeight = 26;

RECT ButtonRect(PageButton button, int screen_width, int screen_height);

// The button strictly inside whose rectangle (x, y) lies, its rectangle in *rect; the update
// button wins where both would. *rect is left alone on a miss.
PageButton ButtonAt(int x, int y, int screen_width, int screen_height, RECT* rect);
