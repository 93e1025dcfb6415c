// BitBlt and StretchBlt: raster operations row span by row span, source and pattern turned
// into the destination's format first. A plain copy into a compatible bitmap puts off the
// tiles it covers whole (deferred_pixels.h).
#include <ce/gdi.h>

#include "gdi/pixel_rows_x86.h"
#include "gdi/rop.h"
#include "gdi/spans.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace ce::gdi {
namespace {

struct Source {
  Surface surface;
  std::int64_t x = 0;  // surface position of the source rectangle's top-left
  std::int64_t y = 0;
  std::vector<std::uint8_t> copy;  // holds the pixels when they had to be copied
  // 32-bit pixels whose top byte is known to be 0: the screen and compatible bitmaps. A DIB
  // section's program may have written anything there.
  bool clean = false;
  BitmapObject* bitmap = nullptr;      // a memory DC's bitmap
  DeferredPixels* deferred = nullptr;  // its tiles not in memory, when it has any
};

// The source DC's surface; false when the DC is unknown or has no memory.
bool OpenSource(HDC handle, int sx, int sy, Source* out) {
  DcObject* s = LookupAs<DcObject>(handle);
  if (!s) return false;
  out->surface = s->surface();
  if (!out->surface.top) return false;
  out->clean = s->screen || !s->bitmap->dib_section;
  out->bitmap = s->screen ? nullptr : s->bitmap;
  out->deferred = out->bitmap ? out->bitmap->deferred() : nullptr;
  if (out->deferred && !out->deferred->pending()) out->deferred = nullptr;
  POINT o = s->origin();
  out->x = static_cast<std::int64_t>(sx) + o.x;
  out->y = static_cast<std::int64_t>(sy) + o.y;
  return true;
}

// Reading and writing one surface in one operation: take the source rectangle out first, so
// that overlapping copies read what was there before.
void Detach(Source* src, const RECT& rect) {
  if (src->deferred) src->deferred->Materialize(rect);
  src->deferred = nullptr;
  const int bpp = BytesPerPixel(src->surface.format);
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  const int row = ((w * bpp + 3) / 4) * 4;
  src->copy.assign(static_cast<std::size_t>(row) * h + 4, 0);
  for (int y = 0; y < h; ++y) {
    std::memcpy(src->copy.data() + static_cast<std::size_t>(row) * y,
                src->surface.At(rect.left, rect.top + y), static_cast<std::size_t>(w) * bpp);
  }
  Surface s;
  s.top = src->copy.data();
  s.stride = row;
  s.width = w;
  s.height = h;
  s.format = src->surface.format;
  src->x -= rect.left;
  src->y -= rect.top;
  src->surface = s;
}

// Calls fn(offset, n, piece) for the pieces that make the source row of n pixels at (x, y).
template <class Fn>
void ForEachSourcePiece(const Source& src, int x, int y, int n, Fn&& fn) {
  if (!src.deferred) {
    fn(0, n, Piece{src.surface.At(x, y), src.surface.format, src.clean, 0});
    return;
  }
  src.deferred->ForEachPiece(y, x, x + n, [&](int px, int m, const Piece& p) { fn(px - x, m, p); });
}

// The source row of n pixels in `format`, converted through scratch rows when it differs.
const std::uint8_t* SourceRow(const Source& src, int x, int y, PixelFormat format, int n) {
  if (src.deferred) {
    auto* out = Scratch(3, static_cast<std::size_t>(n) * 4);
    ForEachSourcePiece(src, x, y, n, [&](int offset, int m, const Piece& p) {
      CopyPiece(p, format, false, out + static_cast<std::size_t>(offset) * BytesPerPixel(format), m);
    });
    return out;
  }
  const std::uint8_t* p = src.surface.At(x, y);
  if (src.surface.format == format) return p;
  auto* out = Scratch(1, static_cast<std::size_t>(n) * 4);
  if (format == PixelFormat::kXrgb32) {
    RowToXrgb(src.surface.format, p, reinterpret_cast<std::uint32_t*>(out), n);
  } else if (src.surface.format == PixelFormat::kXrgb32) {
    RowFromXrgb(format, reinterpret_cast<const std::uint32_t*>(p), out, n);
  } else {
    auto* mid = reinterpret_cast<std::uint32_t*>(Scratch(0, static_cast<std::size_t>(n) * 4));
    RowToXrgb(src.surface.format, p, mid, n);
    RowFromXrgb(format, mid, out, n);
  }
  return out;
}

// A row of the brush's colour, long enough for `n` pixels; null when the brush paints nothing.
const std::uint8_t* PatternRow(DcObject* dc, PixelFormat format, int n) {
  if (dc->brush->null) return nullptr;
  auto* row = Scratch(2, static_cast<std::size_t>(n) * 4);
  FillRow(format, row, XrgbFromColorref(dc->brush->colour), n);
  return row;
}

RECT Intersect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, const RECT& c) {
  RECT out;
  out.left = static_cast<LONG>(std::max<std::int64_t>(l, c.left));
  out.top = static_cast<LONG>(std::max<std::int64_t>(t, c.top));
  out.right = static_cast<LONG>(std::min<std::int64_t>(r, c.right));
  out.bottom = static_cast<LONG>(std::min<std::int64_t>(b, c.bottom));
  return out;
}

bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// One piece copied into a window's row of owner runs `runs`. Mostly the window owns the whole
// piece and it is a picture's or a page's pixels: those go straight to the row conversion.
void CopyPieceToWindow(const DrawTarget& t, std::span<const OwnerRun> runs, int row, int x, int n, const Piece& p) {
  const OwnerRun* run = RunAt(runs, x);
  if (run->window == t.window && run->right >= x + n && p.pixels) {
    auto* to = reinterpret_cast<std::uint32_t*>(t.surface.At(x, row));
    if (p.format == PixelFormat::kBgr24 && simd::Bgr24ToXrgb(p.pixels, to, n)) return;
    if (p.format == PixelFormat::kXrgb32 && p.clean) {
      std::memcpy(to, p.pixels, static_cast<std::size_t>(n) * 4);
      return;
    }
  }
  ForEachSpanInRun(t, row, x, x + n, [&](int y, int x0, int x1) {
    Piece rest = p;
    if (rest.pixels) rest.pixels += static_cast<std::ptrdiff_t>(x0 - x) * BytesPerPixel(p.format);
    CopyPiece(rest, PixelFormat::kXrgb32, true, t.surface.At(x0, y), x1 - x0);
  });
}

// Puts off the part of a plain copy into a compatible bitmap that covers whole tiles, when the
// source can be read later: a large DIB section through its snapshot, or another compatible
// bitmap's tiles. The rectangle put off; empty when none.
RECT DeferWholeTiles(DcObject* d, const DrawTarget& t, const Source& src, const RECT& rect, const Rop& rop, int ox,
                     int oy) {
  constexpr RECT kNone{0, 0, 0, 0};
  if (!CopiesPutOff() || rop.code != DecodeRop(SRCCOPY).code || !t.deferred || !src.bitmap ||
      src.bitmap == d->bitmap || t.clip.size() != 1) {
    return kNone;
  }
  const RECT& c = t.clip.front();
  const RECT whole = t.deferred->WholeTiles(Intersect(rect.left, rect.top, rect.right, rect.bottom, c));
  if (Empty(whole)) return kNone;
  if (DibMemory* memory = src.bitmap->dib_memory()) {
    const std::shared_ptr<const Snapshot> snapshot = memory->Freeze(src.bitmap->surface());
    if (!snapshot) return kNone;
    t.deferred->Defer(whole, snapshot, ox, oy);
    return whole;
  }
  if (!src.deferred) return kNone;
  t.deferred->Defer(whole, *src.deferred, ox, oy);
  return whole;
}

// Shared by BitBlt and the 1:1 case of StretchBlt.
BOOL Blit(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD code) {
  DcObject* d = LookupAs<DcObject>(dest);
  if (!d) return FALSE;
  const Rop rop = DecodeRop(code);
  DrawTarget t;
  if (!GetDrawTarget(d, &t)) return FALSE;
  Source src;
  if (rop.uses_source && !OpenSource(source, sx, sy, &src)) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;

  const std::int64_t dx = static_cast<std::int64_t>(x) + t.origin.x;
  const std::int64_t dy = static_cast<std::int64_t>(y) + t.origin.y;
  RECT rect = Intersect(dx, dy, dx + width, dy + height, RECT{0, 0, t.surface.width, t.surface.height});
  if (rop.uses_source) {
    // Only pixels whose source lies inside the source's surface are drawn.
    const std::int64_t ox = src.x - dx, oy = src.y - dy;
    rect = Intersect(rect.left, rect.top, rect.right, rect.bottom,
                     RECT{static_cast<LONG>(std::clamp<std::int64_t>(-ox, INT32_MIN, INT32_MAX)),
                          static_cast<LONG>(std::clamp<std::int64_t>(-oy, INT32_MIN, INT32_MAX)),
                          static_cast<LONG>(std::clamp<std::int64_t>(src.surface.width - ox, INT32_MIN, INT32_MAX)),
                          static_cast<LONG>(std::clamp<std::int64_t>(src.surface.height - oy, INT32_MIN, INT32_MAX))});
    if (Empty(rect)) return TRUE;
    if (src.surface.top == t.surface.top) {
      Detach(&src, RECT{static_cast<LONG>(rect.left + ox), static_cast<LONG>(rect.top + oy),
                        static_cast<LONG>(rect.right + ox), static_cast<LONG>(rect.bottom + oy)});
    }
  }
  if (Empty(rect)) return TRUE;

  const PixelFormat format = t.surface.format;
  const std::uint8_t* pattern = nullptr;
  if (rop.uses_pattern) {
    pattern = PatternRow(d, format, rect.right - rect.left);
    if (!pattern) return TRUE;
  }
  const int ox = static_cast<int>(src.x - dx), oy = static_cast<int>(src.y - dy);
  const bool dest_clean = d->screen || !d->bitmap->dib_section;
  auto draw = [&](const RECT& area) {
    if (Empty(area)) return;
    if (rop.code == DecodeRop(SRCCOPY).code && t.window && src.deferred) {
      // The rows of one source tile row share their pieces.
      ForEachClipRect(t, area, [&](const RECT& r) {
        for (int row = r.top; row < r.bottom;) {
          constexpr int kTileHeight = DeferredPixels::kTileHeight;
          const int sy = row + oy;
          const int band = std::min(r.bottom - row, kTileHeight - sy % kTileHeight);
          std::span<const OwnerRun> runs;
          int runs_row = -1;
          src.deferred->ForEachPieceInBand(sy, sy + band, r.left + ox, r.right + ox,
                                           [&](int y, int x, int n, const Piece& p) {
            if (y - oy != runs_row) {
              runs_row = y - oy;
              runs = t.owners->Row(runs_row);
            }
            CopyPieceToWindow(t, runs, runs_row, x - ox, n, p);
          });
          row += band;
        }
      });
      return;
    }
    if (rop.code == DecodeRop(SRCCOPY).code && t.window) {
      // The screen: 32 bits, no top byte.
      ForEachClipSpan(t, area, [&](int row, int x0, int x1) {
        const std::span<const OwnerRun> runs = t.owners->Row(row);
        ForEachSourcePiece(src, x0 + ox, row + oy, x1 - x0, [&](int offset, int n, const Piece& p) {
          CopyPieceToWindow(t, runs, row, x0 + offset, n, p);
        });
      });
      return;
    }
    if (rop.code == DecodeRop(SRCCOPY).code) {
      const int bpp = BytesPerPixel(format);
      ForEachSpan(t, area, [&](int row, int x0, int x1) {
        std::uint8_t* to = t.surface.At(x0, row);
        ForEachSourcePiece(src, x0 + ox, row + oy, x1 - x0, [&](int offset, int n, const Piece& p) {
          CopyPiece(p, format, dest_clean, to + static_cast<std::size_t>(offset) * bpp, n);
        });
      });
      return;
    }
    ForEachSpan(t, area, [&](int row, int x0, int x1) {
      const int n = x1 - x0;
      const std::uint8_t* s = rop.uses_source ? SourceRow(src, x0 + ox, row + oy, format, n) : nullptr;
      ApplyRop(rop, format, t.surface.At(x0, row), s, pattern, n);
    });
  };
  const RECT whole = DeferWholeTiles(d, t, src, rect, rop, ox, oy);
  if (Empty(whole)) {
    draw(rect);
    return TRUE;
  }
  // Around the tiles put off, the copy is made now.
  draw(RECT{rect.left, rect.top, rect.right, whole.top});
  draw(RECT{rect.left, whole.bottom, rect.right, rect.bottom});
  draw(RECT{rect.left, whole.top, whole.left, whole.bottom});
  draw(RECT{whole.right, whole.top, rect.right, whole.bottom});
  return TRUE;
}

}  // namespace
}  // namespace ce::gdi

using namespace ce::gdi;

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  return Blit(dest, x, y, width, height, source, sx, sy, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                int swidth, int sheight, DWORD code) {
  if (width == swidth && height == sheight && width > 0 && height > 0) {
    return Blit(dest, x, y, width, height, source, sx, sy, code);
  }
  DcObject* d = LookupAs<DcObject>(dest);
  if (!d) return FALSE;
  const Rop rop = DecodeRop(code);
  if (!rop.uses_source) return Blit(dest, std::min(x, x + width), std::min(y, y + height),
                                    std::abs(width), std::abs(height), source, 0, 0, code);
  DrawTarget t;
  Source src;
  if (!GetDrawTarget(d, &t) || !OpenSource(source, sx, sy, &src)) return FALSE;
  if (width == 0 || height == 0 || swidth == 0 || sheight == 0) return TRUE;
  // Scaled copies read pixel by pixel: the source's tiles go into memory first.
  if (src.deferred) src.deferred->Materialize(RECT{0, 0, src.surface.width, src.surface.height});
  src.deferred = nullptr;

  // A negative extent on one side only mirrors the picture.
  const std::int64_t w = std::abs(static_cast<std::int64_t>(width));
  const std::int64_t h = std::abs(static_cast<std::int64_t>(height));
  const std::int64_t sw = std::abs(static_cast<std::int64_t>(swidth));
  const std::int64_t sh = std::abs(static_cast<std::int64_t>(sheight));
  const bool mirror_x = (width < 0) != (swidth < 0), mirror_y = (height < 0) != (sheight < 0);
  const std::int64_t left = static_cast<std::int64_t>(x) + t.origin.x - (width < 0 ? w : 0);
  const std::int64_t top = static_cast<std::int64_t>(y) + t.origin.y - (height < 0 ? h : 0);
  const std::int64_t sleft = src.x - (swidth < 0 ? sw : 0);
  const std::int64_t stop = src.y - (sheight < 0 ? sh : 0);

  RECT rect = Intersect(left, top, left + w, top + h, RECT{0, 0, t.surface.width, t.surface.height});
  if (Empty(rect)) return TRUE;
  // Nearest source pixel of each destination column and row; -1 outside the source.
  auto source_of = [](std::int64_t i, std::int64_t n, std::int64_t sn, bool mirror, std::int64_t base,
                      int limit) {
    std::int64_t j = ((2 * i + 1) * sn) / (2 * n);
    if (mirror) j = sn - 1 - j;
    std::int64_t s = base + j;
    return s >= 0 && s < limit ? static_cast<int>(s) : -1;
  };
  std::vector<int> columns(rect.right - rect.left), rows(rect.bottom - rect.top);
  for (int i = rect.left; i < rect.right; ++i) {
    columns[i - rect.left] = source_of(i - left, w, sw, mirror_x, sleft, src.surface.width);
  }
  for (int i = rect.top; i < rect.bottom; ++i) {
    rows[i - rect.top] = source_of(i - top, h, sh, mirror_y, stop, src.surface.height);
  }
  if (src.surface.top == t.surface.top) {
    Detach(&src, RECT{0, 0, src.surface.width, src.surface.height});
  }
  const PixelFormat format = t.surface.format;
  const std::uint8_t* pattern = nullptr;
  if (rop.uses_pattern) {
    pattern = PatternRow(d, format, rect.right - rect.left);
    if (!pattern) return TRUE;
  }
  auto* gathered = reinterpret_cast<std::uint32_t*>(Scratch(0, static_cast<std::size_t>(rect.right - rect.left) * 4));
  auto* converted = Scratch(1, static_cast<std::size_t>(rect.right - rect.left) * 4);
  ForEachSpan(t, rect, [&](int row, int x0, int x1) {
    const int sy_row = rows[row - rect.top];
    if (sy_row < 0) return;
    // Columns whose source is outside stay as they are: draw the in-source runs.
    int x = x0;
    while (x < x1) {
      while (x < x1 && columns[x - rect.left] < 0) ++x;
      int start = x;
      while (x < x1 && columns[x - rect.left] >= 0) ++x;
      if (x == start) continue;
      const int n = x - start;
      for (int k = 0; k < n; ++k) {
        gathered[k] = ReadXrgb(src.surface.format, src.surface.At(columns[start + k - rect.left], sy_row));
      }
      RowFromXrgb(format, gathered, converted, n);
      ApplyRop(rop, format, t.surface.At(start, row), converted, pattern, n);
    }
  });
  return TRUE;
}
