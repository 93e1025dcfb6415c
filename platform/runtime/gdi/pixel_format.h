// The pixel layouts the raster engine draws into, and conversions through 0x00RRGGBB.
#pragma once

#include <ce/base.h>

#include <cstddef>
#include <cstdint>

namespace ce::gdi {

enum class PixelFormat : std::uint8_t {
  kRgb555,  // 16 bits, x1 r5 g5 b5
  kRgb565,  // 16 bits, r5 g6 b5
  kBgr24,   // B, G, R bytes
  kXrgb32,  // 0x00RRGGBB words (the screen's layout)
};

constexpr int BytesPerPixel(PixelFormat f) {
  return f == PixelFormat::kBgr24 ? 3 : f == PixelFormat::kXrgb32 ? 4 : 2;
}
constexpr int BitsPerPixel(PixelFormat f) { return BytesPerPixel(f) * 8; }

constexpr std::uint32_t XrgbFromColorref(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ColorrefFromXrgb(std::uint32_t x) {
  return ((x >> 16) & 0xFF) | (x & 0xFF00) | ((x & 0xFF) << 16);
}

// 16-bit channels widen by repeating their top bits and narrow by truncation, so bitwise
// raster operations give the same result on either side of a conversion.
inline std::uint32_t XrgbFrom555(std::uint16_t p) {
  std::uint32_t r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
  return (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
}
inline std::uint32_t XrgbFrom565(std::uint16_t p) {
  std::uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}
inline std::uint16_t To555(std::uint32_t x) {
  return static_cast<std::uint16_t>(((x >> 9) & 0x7C00) | ((x >> 6) & 0x03E0) | ((x >> 3) & 0x1F));
}
inline std::uint16_t To565(std::uint32_t x) {
  return static_cast<std::uint16_t>(((x >> 8) & 0xF800) | ((x >> 5) & 0x07E0) | ((x >> 3) & 0x1F));
}

std::uint32_t ReadXrgb(PixelFormat f, const std::uint8_t* p);
void WriteXrgb(PixelFormat f, std::uint8_t* p, std::uint32_t x);

// Rows of n pixels to and from 0x00RRGGBB.
void RowToXrgb(PixelFormat f, const std::uint8_t* src, std::uint32_t* out, int n);
void RowFromXrgb(PixelFormat f, const std::uint32_t* in, std::uint8_t* dst, int n);
// n pixels of one colour (0x00RRGGBB) in format f.
void FillRow(PixelFormat f, std::uint8_t* dst, std::uint32_t xrgb, int n);

}  // namespace ce::gdi
