/*
 * Turns bitmap data held in memory into a newly made bitmap object. Both entry points fill a
 * Layout through ReadHeader, find where the pixel rows begin (after the colour table for a packed
 * DIB, at the offset the file header states for a .bmp) and hand the rest to Build. Build chooses
 * a storage format, then copies the rows as they stand or converts them pixel by pixel. Failure is
 * reported as a null handle; a Layout may be half filled when ReadHeader returns false, so its
 * contents count only after success.
 */
#include "gdi/bmp_decode.h"

#include "gdi/bitmap.h"

#include <bit>
#include <cstring>
#include <vector>

namespace ce::gdi {
namespace {

constexpr int kMaxSide = 16384;
// A limit on the area besides the one on each side: 16384 by 16384 passes the side test, but its
// 268,435,456 pixels exceed the 67,108,864 allowed here.
constexpr std::uint64_t kMaxPixels = 64u << 20;

std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  // The top byte is made unsigned before its shift, since 0x80 or more moved up 24 places does not
  // fit a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// One channel of a bit-field pixel, widened or narrowed to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;
  explicit Channel(std::uint32_t m) : mask(m) {
    // A zero mask leaves max at 0, which Get reads as an absent channel and which keeps it from
    // dividing by zero.
    if (!m) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  std::uint32_t Get(std::uint32_t pixel) const {
    if (!max) return 0;
    std::uint64_t v = (pixel & mask) >> shift;
    // Rounds to the nearest value by adding half the divisor: a 5-bit 16 has max 31 and gives
    // (4080 + 15) / 31 = 132. The product is 64-bit because a wide mask times 255 would overflow
    // 32 bits.
    return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
  }
};

// What Build needs to know of the header. The masks stay zero for palette images, and the palette
// stays empty above 8 bits per pixel.
struct Layout {
  int width = 0;
  int height = 0;  // rows, positive
  bool top_down = false;
  int bpp = 0;
  std::uint32_t masks[3] = {0, 0, 0};
  bool bitfields = false;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
};

// Reads the header and colour table at data[0, size); `bits` receives the offset of the pixel
// rows when they follow the table (packed DIBs).
bool ReadHeader(const std::uint8_t* data, std::size_t size, Layout* out, std::size_t* bits) {
  if (size < 12) return false;
  const std::uint32_t header = U32(data);
  std::uint32_t compression = BI_RGB, colours = 0;
  std::size_t entry = 4;
  std::int64_t width, height;
  // The 12-byte header has signed 16-bit sides, no compression field and 3-byte colour entries;
  // the longer ones have 32-bit sides and 4-byte entries.
  if (header == 12) {
    width = static_cast<std::int16_t>(U16(data + 4));
    height = static_cast<std::int16_t>(U16(data + 6));
    if (U16(data + 8) != 1) return false;
    out->bpp = static_cast<int>(U16(data + 10));
    entry = 3;
  } else {
    if (header < 40 || header > size) return false;
    width = static_cast<std::int32_t>(U32(data + 4));
    height = static_cast<std::int32_t>(U32(data + 8));
    if (U16(data + 12) != 1) return false;
    out->bpp = static_cast<int>(U16(data + 14));
    compression = U32(data + 16);
    colours = U32(data + 32);
  }
  // Both sides are checked as 64-bit values before they are narrowed or negated. A negative height
  // means the top row comes first: -200 gives 200 rows and top_down.
  if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return false;
  out->width = static_cast<int>(width);
  out->top_down = height < 0;
  out->height = static_cast<int>(height < 0 ? -height : height);
  if (static_cast<std::uint64_t>(out->width) * out->height > kMaxPixels) return false;

  std::size_t at = header;
  switch (out->bpp) {
    case 1:
    case 4:
    case 8:
      if (compression != BI_RGB) return false;
      break;
    case 16:
      out->masks[0] = 0x7C00, out->masks[1] = 0x03E0, out->masks[2] = 0x001F;
      [[fallthrough]];
    case 24:
    case 32:
      if (out->bpp != 16) out->masks[0] = 0xFF0000, out->masks[1] = 0xFF00, out->masks[2] = 0xFF;
      if (compression == BI_BITFIELDS && out->bpp != 24) {
        out->bitfields = true;
        // The masks sit in a larger header, or right after the 40-byte one.
        std::size_t from = header >= 52 ? 40 : header;
        if (from + 12 > size) return false;
        for (int i = 0; i < 3; ++i) out->masks[i] = U32(data + from + 4 * i);
        // Masks outside the header push back whatever follows them: after a 40-byte header, at
        // moves from 40 to 52.
        if (header < 52) at += 12;
      } else if (compression != BI_RGB) {
        return false;
      }
      colours = 0;  // a colour table beside true-colour pixels is only a hint; skip it
      break;
    default:
      return false;
  }
  if (out->bpp <= 8) {
    const std::uint32_t full = 1u << out->bpp;
    // Zero stands for a full table, and a larger count is cut to that size: 16 entries for 4-bit
    // pixels.
    if (colours == 0 || colours > full) colours = full;
    if (at + static_cast<std::size_t>(colours) * entry > size) return false;
    // Sized for every index a pixel can hold, so Build needs no range check. With 10 colours in a
    // 4-bit image, indices 10 to 15 come out black.
    out->palette.assign(full, 0);
    for (std::uint32_t i = 0; i < colours; ++i) {
      const std::uint8_t* q = data + at + i * entry;
      out->palette[i] = q[0] | (q[1] << 8) | (static_cast<std::uint32_t>(q[2]) << 16);
    }
    at += static_cast<std::size_t>(colours) * entry;
  } else if (header != 12) {
    // The count is read again because colours was zeroed above; one over 256 is taken as no table.
    // The sum is not compared with size here, so DecodePackedDib does that before using it.
    at += static_cast<std::size_t>(U32(data + 32) <= 256 ? U32(data + 32) : 0) * 4;
  }
  *bits = at;
  return true;
}

// Palette images are stored as 24-bit pixels. 16-bit and 32-bit images whose masks match no stored
// format become kXrgb32, which makes Build convert them.
PixelFormat StoredFormat(const Layout& l) {
  const std::uint32_t r = l.masks[0], g = l.masks[1], b = l.masks[2];
  if (l.bpp == 16 && r == 0x7C00 && g == 0x03E0 && b == 0x001F) return PixelFormat::kRgb555;
  if (l.bpp == 16 && r == 0xF800 && g == 0x07E0 && b == 0x001F) return PixelFormat::kRgb565;
  if (l.bpp == 24) return PixelFormat::kBgr24;
  if (l.bpp == 32 && r == 0xFF0000 && g == 0xFF00 && b == 0xFF) return PixelFormat::kXrgb32;
  return l.bpp <= 8 ? PixelFormat::kBgr24 : PixelFormat::kXrgb32;
}

HBITMAP Build(const Layout& l, const std::uint8_t* rows, std::size_t available) {
  // File rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, so used
  // is 15 and stride 16.
  const std::size_t stride = ((static_cast<std::size_t>(l.width) * l.bpp + 31) / 32) * 4;
  const std::size_t used = (static_cast<std::size_t>(l.width) * l.bpp + 7) / 8;
  // The last row may lack its padding, nothing more.
  if (stride * (l.height - 1) + used > available) return nullptr;
  const PixelFormat format = StoredFormat(l);
  HBITMAP handle = nullptr;
  BitmapObject* bm = NewBitmap(l.width, l.height, format, l.top_down, true, &handle);
  if (!bm) return nullptr;
  // Describes the bitmap as stored, not as read: the bit count and image size follow the chosen
  // format, so an 8-bit file reports 24 bits.
  bm->header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), l.width, l.top_down ? -l.height : l.height, 1,
                                static_cast<WORD>(BitsPerPixel(format)),
                                format == PixelFormat::kRgb565 ? BI_BITFIELDS : BI_RGB,
                                static_cast<DWORD>(bm->stride) * l.height, 0, 0, 0, 0};
  // Rows the bitmap holds as they are in the file; the rest go through 0x00RRGGBB.
  const bool raw = l.bpp > 8 && BitsPerPixel(format) == l.bpp &&
                   (l.bpp != 32 || (l.masks[0] == 0xFF0000 && l.masks[1] == 0xFF00 && l.masks[2] == 0xFF));
  const Channel cr(l.masks[0]), cg(l.masks[1]), cb(l.masks[2]);
  const int bytes = BytesPerPixel(format);
  for (int y = 0; y < l.height; ++y) {
    // Memory row y of the file goes to memory row y of the bitmap: same row order.
    const std::uint8_t* src = rows + stride * y;
    std::uint8_t* dst = bm->bits + static_cast<std::size_t>(bm->stride) * y;
    if (raw) {
      std::memcpy(dst, src, used);
      if (format == PixelFormat::kXrgb32) {
        // The fourth byte in the file can hold anything, so it is cleared after the plain copy.
        for (int x = 0; x < l.width; ++x) dst[4 * x + 3] = 0;
      }
      continue;
    }
    for (int x = 0; x < l.width; ++x) {
      std::uint32_t xrgb;
      switch (l.bpp) {
        case 1:
          // The leftmost pixel is in the highest bit: x = 10 reads src[1] shifted right by 5.
          xrgb = l.palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
          break;
        case 4:
          // An even x takes the high half of the byte, an odd x the low half.
          xrgb = l.palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
          break;
        case 8:
          xrgb = l.palette[src[x]];
          break;
        default: {
          std::uint32_t p = l.bpp == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
          xrgb = (cr.Get(p) << 16) | (cg.Get(p) << 8) | cb.Get(p);
        }
      }
      WriteXrgb(format, dst + bytes * x, xrgb);
    }
  }
  return handle;
}

}  // namespace

HBITMAP DecodePackedDib(const std::uint8_t* data, std::size_t size) {
  Layout l;
  std::size_t bits = 0;
  // An offset equal to size passes this test; Build then finds no room for a row and returns null.
  if (!data || !ReadHeader(data, size, &l, &bits) || bits > size) return nullptr;
  return Build(l, data + bits, size - bits);
}

HBITMAP DecodeBmpFile(const std::uint8_t* data, std::size_t size) {
  // 14 bytes of file header and at least the 12 bytes of the shortest DIB header, so the reads
  // below stay in range.
  if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return nullptr;
  const std::uint8_t* dib = data + 14;
  const std::size_t dib_size = size - 14;
  Layout l;
  std::size_t table_end = 0;
  if (!ReadHeader(dib, dib_size, &l, &table_end)) return nullptr;
  // The rows start where the file header says, which must lie past the header.
  const std::uint32_t offset = U32(data + 10);
  if (offset < 14 + U32(dib) || offset >= size) return nullptr;
  return Build(l, data + offset, size - offset);
}

}  // namespace ce::gdi
