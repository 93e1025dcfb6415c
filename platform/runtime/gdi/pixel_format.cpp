/*
 * Converts pixels between the four stored layouts and 0x00RRGGBB words, singly, by the row, or as
 * a run of one colour. Each function switches on the format once, outside its loop, and leaves the
 * 16-bit channel arithmetic to the header's helpers. Row reads of 24-bit and 32-bit pixels try the
 * AVX2 routines first and run the plain loop when those answer false.
 */
#include "gdi/pixel_format.h"

#include "gdi/pixel_rows_x86.h"

#include <algorithm>
#include <cstring>

namespace ce::gdi {

std::uint32_t ReadXrgb(PixelFormat f, const std::uint8_t* p) {
  switch (f) {
    case PixelFormat::kRgb555: {
      std::uint16_t v;
      // Copying the bytes puts no alignment demand on p, which a cast to a 16-bit pointer would.
      std::memcpy(&v, p, 2);
      return XrgbFrom555(v);
    }
    case PixelFormat::kRgb565: {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return XrgbFrom565(v);
    }
    case PixelFormat::kBgr24:
      // Blue comes first in memory, so the bytes 0x10, 0x20, 0x30 give 0x302010.
      return p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16);
    case PixelFormat::kXrgb32: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return v & 0x00FFFFFF;
    }
  }
  // Reached only with a value that is none of the enumerators; the pixel then reads as black.
  return 0;
}

void WriteXrgb(PixelFormat f, std::uint8_t* p, std::uint32_t x) {
  switch (f) {
    case PixelFormat::kRgb555: {
      std::uint16_t v = To555(x);
      std::memcpy(p, &v, 2);
      return;
    }
    case PixelFormat::kRgb565: {
      // Low channel bits are lost: 0xFF8040 is stored as 0xFC08 and reads back as 0xFF8242.
      std::uint16_t v = To565(x);
      std::memcpy(p, &v, 2);
      return;
    }
    case PixelFormat::kBgr24:
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(x >> 8);
      p[2] = static_cast<std::uint8_t>(x >> 16);
      return;
    case PixelFormat::kXrgb32: {
      std::uint32_t v = x & 0x00FFFFFF;
      std::memcpy(p, &v, 4);
      return;
    }
  }
}

void RowToXrgb(PixelFormat f, const std::uint8_t* src, std::uint32_t* out, int n) {
  switch (f) {
    case PixelFormat::kRgb555:
      for (int i = 0; i < n; ++i) {
        std::uint16_t v;
        std::memcpy(&v, src + 2 * i, 2);
        out[i] = XrgbFrom555(v);
      }
      return;
    case PixelFormat::kRgb565:
      for (int i = 0; i < n; ++i) {
        std::uint16_t v;
        std::memcpy(&v, src + 2 * i, 2);
        out[i] = XrgbFrom565(v);
      }
      return;
    case PixelFormat::kBgr24:
      if (simd::Bgr24ToXrgb(src, out, n)) return;
      for (int i = 0; i < n; ++i) {
        const std::uint8_t* p = src + 3 * i;
        out[i] = p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16);
      }
      return;
    case PixelFormat::kXrgb32:
      if (simd::CopyXrgbMasked(src, out, n)) return;
      // The AVX2 routine wrote nothing, so the whole row is done here. n must not be negative, as
      // the cast would make it a huge length.
      std::memcpy(out, src, static_cast<std::size_t>(n) * 4);
      for (int i = 0; i < n; ++i) out[i] &= 0x00FFFFFF;
      return;
  }
}

void RowFromXrgb(PixelFormat f, const std::uint32_t* in, std::uint8_t* dst, int n) {
  switch (f) {
    case PixelFormat::kRgb555:
      for (int i = 0; i < n; ++i) {
        std::uint16_t v = To555(in[i]);
        std::memcpy(dst + 2 * i, &v, 2);
      }
      return;
    case PixelFormat::kRgb565:
      for (int i = 0; i < n; ++i) {
        std::uint16_t v = To565(in[i]);
        std::memcpy(dst + 2 * i, &v, 2);
      }
      return;
    case PixelFormat::kBgr24:
      for (int i = 0; i < n; ++i) {
        std::uint8_t* p = dst + 3 * i;
        p[0] = static_cast<std::uint8_t>(in[i]);
        p[1] = static_cast<std::uint8_t>(in[i] >> 8);
        p[2] = static_cast<std::uint8_t>(in[i] >> 16);
      }
      return;
    case PixelFormat::kXrgb32:
      for (int i = 0; i < n; ++i) {
        std::uint32_t v = in[i] & 0x00FFFFFF;
        std::memcpy(dst + 4 * i, &v, 4);
      }
      return;
  }
}

void FillRow(PixelFormat f, std::uint8_t* dst, std::uint32_t xrgb, int n) {
  switch (f) {
    case PixelFormat::kRgb555:
    case PixelFormat::kRgb565: {
      // The colour is narrowed once, before the loop, since each pixel gets the same two bytes.
      std::uint16_t v = f == PixelFormat::kRgb555 ? To555(xrgb) : To565(xrgb);
      for (int i = 0; i < n; ++i) std::memcpy(dst + 2 * i, &v, 2);
      return;
    }
    case PixelFormat::kBgr24: {
      std::uint8_t b = static_cast<std::uint8_t>(xrgb), g = static_cast<std::uint8_t>(xrgb >> 8),
                   r = static_cast<std::uint8_t>(xrgb >> 16);
      for (int i = 0; i < n; ++i) {
        dst[3 * i] = b;
        dst[3 * i + 1] = g;
        dst[3 * i + 2] = r;
      }
      return;
    }
    case PixelFormat::kXrgb32: {
      std::uint32_t v = xrgb & 0x00FFFFFF;
      // Filling through a 32-bit pointer needs an address that is a multiple of four; other rows
      // are written by memcpy, pixel by pixel.
      if (reinterpret_cast<std::uintptr_t>(dst) % 4 == 0) {
        std::fill_n(reinterpret_cast<std::uint32_t*>(dst), n, v);
      } else {
        for (int i = 0; i < n; ++i) std::memcpy(dst + 4 * i, &v, 4);
      }
      return;
    }
  }
}

}  // namespace ce::gdi
