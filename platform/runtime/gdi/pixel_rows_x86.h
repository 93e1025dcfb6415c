// The row conversions that page copies spend their time in, with AVX2 where the processor has
// it. Each answers false when it cannot run here, and the caller takes the plain loop.
#pragma once

#include <cstdint>

namespace ce::gdi::simd {

// n B, G, R pixels to 0x00RRGGBB words.
bool Bgr24ToXrgb(const std::uint8_t* src, std::uint32_t* out, int n);
// n 32-bit pixels with their top byte cleared.
bool CopyXrgbMasked(const std::uint8_t* src, std::uint32_t* out, int n);
// The first x in [x, end) whose owner is not (ours true) or is (ours false) `window`; end when
// there is none. -1 when it cannot run here.
int SkipOwners(const std::uint32_t* owners, int x, int end, std::uint32_t window, bool ours);

}  // namespace ce::gdi::simd
