// For tests: how many drawing objects (bitmaps, pens, brushes, fonts, regions and DCs, stock
// objects included) the program holds, so that a test can show that an operation leaves none
// behind.
#pragma once

#include <cstddef>

namespace ce::testing {

std::size_t LiveDrawingObjects();

}  // namespace ce::testing
