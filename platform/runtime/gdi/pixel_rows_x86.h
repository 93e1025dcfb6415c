// The row conversions that page copies spend their time in, with AVX2 where the processor has
// it. Each answers false when it cannot run here, and the caller takes the plain loop.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ce::gdi::simd {

// Rows in and out do not overlap.

// n B, G, R pixels to 0x00RRGGBB words.
bool Bgr24ToXrgb(const std::uint8_t* src, std::uint32_t* out, int n);
// n 32-bit pixels with their top byte cleared.
bool CopyXrgbMasked(const std::uint8_t* src, std::uint32_t* out, int n);
// n 32-bit pixels blended towards `xrgb` by their coverage (0 keeps a pixel as it is, 255 gives
// xrgb), each channel (c * a + d * (255 - a) + 127) / 255 and the top byte cleared.
bool BlendXrgb(std::uint8_t* dst, const std::uint8_t* coverage, std::uint32_t xrgb, int n);
// The same for `rows` rows, each `stride` bytes below the one before in dst and
// `coverage_stride` in coverage.
bool BlendXrgbRows(std::uint8_t* dst, std::ptrdiff_t stride, const std::uint8_t* coverage,
                   std::ptrdiff_t coverage_stride, std::uint32_t xrgb, int n, int rows);
// The first x in [x, end) whose owner is not (ours true) or is (ours false) `window`; end when
// there is none. `owners` is a row's first owner: owners before x may be read. -1 when it cannot
// run here.
int SkipOwners(const std::uint32_t* owners, int x, int end, std::uint32_t window, bool ours);

}  // namespace ce::gdi::simd
