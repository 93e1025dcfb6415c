// Ternary raster operations on rows of pixels that share one format.
#pragma once

#include <ce/base.h>

#include "gdi/pixel_format.h"

#include <cstdint>

namespace ce::gdi {

struct Rop {
  std::uint8_t code;  // the operation's truth table: bit (P << 2 | S << 1 | D)
  bool uses_source;
  bool uses_pattern;
  bool uses_dest;
};

Rop DecodeRop(DWORD rop);

// dst := op(dst, src, pat) for n pixels. src and pat are rows in dst's format (either may be
// null when the operation does not use it).
void ApplyRop(const Rop& rop, PixelFormat format, std::uint8_t* dst, const std::uint8_t* src,
              const std::uint8_t* pat, int n);

}  // namespace ce::gdi
