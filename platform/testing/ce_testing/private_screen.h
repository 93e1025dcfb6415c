// For tests of drawing code that runs without a device server: the screen the raster engine
// keeps then, which GetDC(NULL) and every window's device context draw on. 0x00RRGGBB pixels,
// top row first, devsim::screen::kWidth by devsim::screen::kHeight.
#pragma once

#include <cstdint>

namespace ce::testing {

std::uint32_t* PrivateScreen();

}  // namespace ce::testing
