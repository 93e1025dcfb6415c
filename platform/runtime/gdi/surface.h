// A rectangle of pixel memory: the screen's framebuffer or a bitmap's rows.
#pragma once

#include "gdi/pixel_format.h"

#include <cstddef>
#include <cstdint>

namespace ce::gdi {

struct Surface {
  std::uint8_t* top = nullptr;  // first byte of the top row
  std::ptrdiff_t stride = 0;    // bytes from one row to the next one down (negative bottom-up)
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::kXrgb32;

  std::uint8_t* Row(int y) const { return top + y * stride; }
  std::uint8_t* At(int x, int y) const { return Row(y) + x * BytesPerPixel(format); }
};

}  // namespace ce::gdi
