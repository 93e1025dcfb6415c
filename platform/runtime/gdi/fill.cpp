/*
 * Paints solid rectangles and anti-aliased glyphs into the surface behind a DC, touching only the
 * pixels that its clip lets through. Rectangles are in surface coordinates, which ToSurface makes
 * from logical ones by adding the DC's origin. Glyph coverage goes to a SIMD routine where one
 * accepts the work and otherwise through a per-pixel loop.
 */
#include "gdi/fill.h"

#include "gdi/pixel_rows_x86.h"

#include <algorithm>
#include <cstring>

namespace ce::gdi {
namespace {

// Each channel is (src * a + dst * (255 - a) + 127) / 255, where 127 rounds to nearest: 0xFF over
// 0 at a = 128 gives 32767 / 255 = 128. The top byte comes out 0.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned a) {
  unsigned rest = 255 - a;
  unsigned r = (((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * rest + 127) / 255;
  unsigned g = (((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * rest + 127) / 255;
  unsigned b = ((src & 0xFF) * a + (dst & 0xFF) * rest + 127) / 255;
  return (r << 16) | (g << 8) | b;
}

}  // namespace

LONG ClampCoordinate(std::int64_t v) { return static_cast<LONG>(std::clamp<std::int64_t>(v, -(1 << 28), 1 << 28)); }

RECT ToSurface(const DrawTarget& t, const RECT& r) {
  return {ClampCoordinate(static_cast<std::int64_t>(r.left) + t.origin.x), ClampCoordinate(static_cast<std::int64_t>(r.top) + t.origin.y),
          ClampCoordinate(static_cast<std::int64_t>(r.right) + t.origin.x),
          ClampCoordinate(static_cast<std::int64_t>(r.bottom) + t.origin.y)};
}

void FillSurfaceRect(const DrawTarget& t, const RECT& rect, std::uint32_t xrgb) {
  const PixelFormat f = t.surface.format;
  ForEachSpan(t, rect, [&](int y, int x0, int x1) { FillRow(f, t.surface.At(x0, y), xrgb, x1 - x0); });
}

void BlendGlyph(const DrawTarget& t, const RECT* clip, const Glyph& glyph, int x, int y,
                std::uint32_t xrgb) {
  if (glyph.width <= 0 || glyph.rows <= 0) return;
  // The glyph's top counts upwards from the baseline while surface rows count down: a baseline at
  // y = 20 with top = 12 starts at row 8.
  const int gx = x + glyph.left, gy = y - glyph.top;
  RECT r{gx, gy, gx + glyph.width, gy + glyph.rows};
  if (clip) {
    r.left = std::max(r.left, clip->left);
    r.top = std::max(r.top, clip->top);
    r.right = std::min(r.right, clip->right);
    r.bottom = std::min(r.bottom, clip->bottom);
  }
  if (r.left >= r.right || r.top >= r.bottom) return;
  const PixelFormat f = t.surface.format;
  if (f == PixelFormat::kXrgb32 && !t.window && !t.deferred && t.clip.size() == 1) {
    // One rectangle of the DC's own memory: its rows blend in one go.
    const RECT& c = t.clip.front();
    const RECT in{std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right),
                  std::min(r.bottom, c.bottom)};
    if (in.left >= in.right || in.top >= in.bottom) return;
    // Coverage has one byte per pixel and glyph.width bytes per row, so this skips the rows and
    // columns that clipping cut off.
    const std::uint8_t* cov = glyph.coverage.data() + static_cast<std::size_t>(in.top - gy) * glyph.width + (in.left - gx);
    if (simd::BlendXrgbRows(t.surface.At(in.left, in.top), t.surface.stride, cov, glyph.width, xrgb,
                            in.right - in.left, in.bottom - in.top)) {
      return;
    }
  }
  ForEachSpan(t, r, [&](int row, int x0, int x1) {
    const std::uint8_t* cov = glyph.coverage.data() + static_cast<std::size_t>(row - gy) * glyph.width + (x0 - gx);
    std::uint8_t* p = t.surface.At(x0, row);
    // When the SIMD blend returns false, the loop below does the row.
    if (f == PixelFormat::kXrgb32 && simd::BlendXrgb(p, cov, xrgb, x1 - x0)) return;
    const int bpp = BytesPerPixel(f);
    for (int i = 0; i < x1 - x0; ++i, p += bpp) {
      unsigned a = cov[i];
      if (a == 0) continue;
      if (f == PixelFormat::kXrgb32) {
        std::uint32_t d;
        std::memcpy(&d, p, 4);
        d = a == 255 ? xrgb : Blend(d, xrgb, a);
        std::memcpy(p, &d, 4);
      } else {
        WriteXrgb(f, p, a == 255 ? xrgb : Blend(ReadXrgb(f, p), xrgb, a));
      }
    }
  });
}

}  // namespace ce::gdi
