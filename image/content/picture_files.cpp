/*
 * Encodes a canvas in memory, as JPEG through libjpeg or as BMP and icon data put together byte by
 * byte. Most BMP encoders build their rows first and pass them to BmpFile, which takes the sizes
 * in its headers from them; the 16-bit one computes its sizes up front and appends the rows
 * directly. For an icon, each image becomes a part of info header, any palette, colour rows and
 * mask, and IconFile then puts the directory with the offsets of these parts in front.
 */
#include "content/picture_files.h"

#include <cstdio>
#include <fstream>
#include <cstdlib>

#include <jpeglib.h>

namespace image {

namespace {

// Writes the lowest byte first whatever the host's byte order, and drops bits above the given
// count: 0x0102 in 2 bytes becomes 02 01.
void PutLe(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Rows are rounded up to a multiple of 4 bytes: 5 pixels take 15 bytes and get a stride of 16.
std::uint32_t Stride24(const Canvas& canvas) { return (static_cast<std::uint32_t>(canvas.Width()) * 3 + 3) / 4 * 4; }

// A BITMAPINFOHEADER; `rows` as the header counts them (an icon's counts its mask's rows too).
void PutInfoHeader(Bytes& out, const Canvas& canvas, std::uint32_t rows, std::uint32_t bits,
                   std::uint32_t colours, std::uint32_t data_size) {
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, static_cast<std::uint32_t>(canvas.Width()), 4);
  PutLe(out, rows, 4);  // positive: bottom-up rows
  PutLe(out, 1, 2);     // planes
  PutLe(out, bits, 2);
  PutLe(out, 0, 4);     // BI_RGB
  PutLe(out, data_size, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, colours, 4);
  PutLe(out, 0, 4);
}

// The canvas's rows, bottom row first, blue-green-red, each padded to 4 bytes.
void PutRows24(Bytes& out, const Canvas& canvas) {
  const auto width = static_cast<std::uint32_t>(canvas.Width());
  // The test comes before the decrement, so y runs from height - 1 down to 0 and a height of 0
  // gives no rows. A test for y >= 0 would never end, as y is unsigned.
  for (std::uint32_t y = static_cast<std::uint32_t>(canvas.Height()); y-- > 0;) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const Rgb c = canvas.At(static_cast<int>(x), static_cast<int>(y));
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (std::uint32_t pad = width * 3; pad < Stride24(canvas); ++pad) out.push_back(0);
  }
}

// One bit per pixel, rounded up to whole 32-bit words: a width of 16 needs 4 bytes, a width of 33
// needs 8.
std::uint32_t MaskStride(const Canvas& canvas) { return (static_cast<std::uint32_t>(canvas.Width()) + 31) / 32 * 4; }

// An icon image's AND mask: every pixel opaque.
void PutOpaqueMask(Bytes& out, const Canvas& canvas) {
  // A 0 bit in the mask means that the colour pixel is shown; resize appends the zeros and leaves
  // the bytes before them alone.
  out.resize(out.size() + MaskStride(canvas) * static_cast<std::uint32_t>(canvas.Height()), 0);
}

// The platform's standard 16 colours, in their palette order.
constexpr Rgb kStandard16[16] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

// Compares squared distances in red, green and blue. On a tie the lower index stays: (64, 0, 0) is
// 4096 away from both entry 0 and entry 1 and becomes 0.
std::uint8_t Nearest16(Rgb c) {
  std::uint8_t best = 0;
  int bestDistance = -1;
  for (std::uint8_t i = 0; i < 16; ++i) {
    const int dr = c.r - kStandard16[i].r, dg = c.g - kStandard16[i].g, db = c.b - kStandard16[i].b;
    const int distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// The icon directory in front of its images, each `bits` deep.
Bytes IconFile(const std::vector<const Canvas*>& images, const std::vector<Bytes>& parts, std::uint32_t bits) {
  Bytes out;
  PutLe(out, 0, 2);  // reserved
  PutLe(out, 1, 2);  // an icon
  PutLe(out, static_cast<std::uint32_t>(images.size()), 2);
  // Offsets count from the start of the file, past the 6-byte header and one 16-byte entry per
  // image, so with two images the first part begins at 38.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(images[i]->Width() & 0xFF));  // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(images[i]->Height() & 0xFF));
    out.push_back(bits == 4 ? 16 : 0);  // palette colours
    out.push_back(0);
    PutLe(out, 1, 2);  // planes
    PutLe(out, bits, 2);
    PutLe(out, static_cast<std::uint32_t>(parts[i].size()), 4);
    PutLe(out, offset, 4);
    offset += static_cast<std::uint32_t>(parts[i].size());
  }
  // The parts must follow in the order of the directory entries, because the offsets were summed
  // in that order.
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The standard 16 colours as a colour table.
Bytes Palette16() {
  Bytes table;
  // Table entries are stored blue, green, red and a reserved zero, 4 bytes each, 64 in all.
  for (const Rgb& c : kStandard16) table.insert(table.end(), {c.b, c.g, c.r, 0});
  return table;
}

// The canvas's rows as 4-bit indexes of the standard palette, bottom row first, each padded
// to 4 bytes.
void PutRows4(Bytes& out, const Canvas& canvas) {
  const auto width = static_cast<std::uint32_t>(canvas.Width());
  // Must agree with the stride EncodeIcon16 uses for its data size: 9 pixels are 36 bits and take
  // 8 bytes.
  const std::uint32_t stride = (width * 4 + 31) / 32 * 4;
  for (std::uint32_t y = static_cast<std::uint32_t>(canvas.Height()); y-- > 0;) {
    Bytes row(stride, 0);
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t index = Nearest16(canvas.At(static_cast<int>(x), static_cast<int>(y)));
      // The left pixel of a pair goes into the high half of the byte. The row starts zeroed, so
      // the OR works and the unused half after an odd width stays 0.
      row[x / 2] |= x % 2 == 0 ? static_cast<std::uint8_t>(index << 4) : index;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// A bitmap file: its two headers, the colour table and the rows as given.
Bytes BmpFile(const Canvas& canvas, std::uint32_t bits, const Bytes& table, const Bytes& rows) {
  // Also the offset of the pixel rows: 54 without a colour table, 118 with the 16-colour one.
  const auto headers = static_cast<std::uint32_t>(14 + 40 + table.size());
  const auto dataSize = static_cast<std::uint32_t>(rows.size());
  Bytes out;
  out.reserve(headers + dataSize);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, headers + dataSize, 4);
  PutLe(out, 0, 4);  // reserved
  PutLe(out, headers, 4);
  PutInfoHeader(out, canvas, static_cast<std::uint32_t>(canvas.Height()), bits,
                static_cast<std::uint32_t>(table.size() / 4), dataSize);
  out.insert(out.end(), table.begin(), table.end());
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

}  // namespace

Bytes EncodeJpeg(const Canvas& canvas, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  // The error manager must be in place before the compressor is created, as creation can already
  // report through it. The standard one ends the process on a fatal error, so no failure reaches
  // the caller.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one and enlarges it as needed; releasing it is left to
  // this function.
  jpeg_mem_dest(&cinfo, &buffer, &size);

  cinfo.image_width = static_cast<JDIMENSION>(canvas.Width());
  cinfo.image_height = static_cast<JDIMENSION>(canvas.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults are chosen from the input colour space, so that has to be set first.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // The defaults halve the colour resolution; factors of 1 for each component undo that, so this
  // must come after jpeg_set_defaults.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  cinfo.dct_method = JDCT_ISLOW;  // exact integer transform: the same bytes on every machine

  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t stride = static_cast<std::size_t>(canvas.Width()) * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    // The cast only satisfies libjpeg's row type; the compressor reads the row. Each call advances
    // next_scanline, which ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(canvas.Pixels().data() + cinfo.next_scanline * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  // Buffer and size are final only once jpeg_finish_compress has written out what was pending.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  // Destroying the compressor does not release the output buffer.
  std::free(buffer);
  return out;
}

Bytes EncodeBmp24(const Canvas& canvas) {
  Bytes rows;
  PutRows24(rows, canvas);
  return BmpFile(canvas, 24, {}, rows);
}

// At 4 bytes a pixel a row is always a multiple of 4, so no padding is needed.
Bytes EncodeBmp32(const Canvas& canvas) {
  Bytes rows;
  for (int y = canvas.Height(); y-- > 0;) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgb c = canvas.At(x, y);
      rows.insert(rows.end(), {c.b, c.g, c.r, 0});
    }
  }
  return BmpFile(canvas, 32, {}, rows);
}

Bytes EncodeBmp4(const Canvas& canvas) {
  Bytes rows;
  PutRows4(rows, canvas);
  return BmpFile(canvas, 4, Palette16(), rows);
}

Bytes EncodeBmp16(const Canvas& canvas) {
  const auto width = static_cast<std::uint32_t>(canvas.Width());
  const auto height = static_cast<std::uint32_t>(canvas.Height());
  // Two bytes a pixel, rounded up to 4: a width of 3 gives 6 bytes and a stride of 8.
  const std::uint32_t stride = (width * 2 + 3) / 4 * 4;
  constexpr std::uint32_t kHeaders = 14 + 40;

  Bytes out;
  out.reserve(kHeaders + stride * height);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, kHeaders + stride * height, 4);
  PutLe(out, 0, 4);  // reserved
  PutLe(out, kHeaders, 4);
  PutInfoHeader(out, canvas, height, 16, 0, stride * height);
  for (std::uint32_t y = height; y-- > 0;) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const Rgb c = canvas.At(static_cast<int>(x), static_cast<int>(y));
      // Keeps the top five bits of each colour and leaves the highest bit 0: (255, 128, 0) becomes
      // 31 << 10 | 16 << 5 = 0x7E00.
      PutLe(out, static_cast<std::uint32_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)), 2);
    }
    for (std::uint32_t pad = width * 2; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

Bytes EncodeIcon(const std::vector<const Canvas*>& images) {
  std::vector<Bytes> parts;
  for (const Canvas* canvas : images) {
    const auto height = static_cast<std::uint32_t>(canvas->Height());
    Bytes part;
    // The header of an icon image counts colour and mask rows together, so a height of 32 is
    // written as 64; the data size covers both as well.
    PutInfoHeader(part, *canvas, 2 * height, 24, 0, (Stride24(*canvas) + MaskStride(*canvas)) * height);
    PutRows24(part, *canvas);
    PutOpaqueMask(part, *canvas);
    parts.push_back(std::move(part));
  }
  return IconFile(images, parts, 24);
}

Bytes EncodeIcon16(const std::vector<const Canvas*>& images) {
  std::vector<Bytes> parts;
  for (const Canvas* canvas : images) {
    const auto height = static_cast<std::uint32_t>(canvas->Height());
    const std::uint32_t stride = (static_cast<std::uint32_t>(canvas->Width()) * 4 + 31) / 32 * 4;
    Bytes part;
    PutInfoHeader(part, *canvas, 2 * height, 4, 16, (stride + MaskStride(*canvas)) * height);
    const Bytes palette = Palette16();
    // The palette has to stand between the info header and the rows that index it, and the mask
    // comes last.
    part.insert(part.end(), palette.begin(), palette.end());
    PutRows4(part, *canvas);
    PutOpaqueMask(part, *canvas);
    parts.push_back(std::move(part));
  }
  return IconFile(images, parts, 4);
}

}  // namespace image
