// Bitmap files (.bmp) and packed DIBs (a header, its colour table, then the pixel rows) into
// bitmap objects. Any byte sequence is safe: damaged data give NULL and nothing is read past
// the given size.
#pragma once

#include <ce/gdi.h>

#include <cstddef>
#include <cstdint>

namespace ce::gdi {

// 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or with bit fields; run-length data
// are refused. The bitmap keeps the file's row order; palettes become 24-bit pixels.
HBITMAP DecodeBmpFile(const std::uint8_t* data, std::size_t size);
HBITMAP DecodePackedDib(const std::uint8_t* data, std::size_t size);

}  // namespace ce::gdi
