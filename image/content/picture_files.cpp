#include "content/picture_files.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace image {

namespace {

void PutLe(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t Stride24(const Canvas& canvas) { return (static_cast<std::uint32_t>(canvas.Width()) * 3 + 3) / 4 * 4; }

// A BITMAPINFOHEADER of 24 bits per pixel; `rows` as the header counts them (an icon's
// counts its mask's rows too).
void PutInfoHeader(Bytes& out, const Canvas& canvas, std::uint32_t rows, std::uint32_t data_size) {
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, static_cast<std::uint32_t>(canvas.Width()), 4);
  PutLe(out, rows, 4);  // positive: bottom-up rows
  PutLe(out, 1, 2);     // planes
  PutLe(out, 24, 2);    // bits per pixel
  PutLe(out, 0, 4);     // BI_RGB
  PutLe(out, data_size, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
}

// The canvas's rows, bottom row first, blue-green-red, each padded to 4 bytes.
void PutRows24(Bytes& out, const Canvas& canvas) {
  const auto width = static_cast<std::uint32_t>(canvas.Width());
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

}  // namespace

Bytes EncodeJpeg(const Canvas& canvas, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);

  cinfo.image_width = static_cast<JDIMENSION>(canvas.Width());
  cinfo.image_height = static_cast<JDIMENSION>(canvas.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  cinfo.dct_method = JDCT_ISLOW;  // exact integer transform: the same bytes on every machine

  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t stride = static_cast<std::size_t>(canvas.Width()) * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(canvas.Pixels().data() + cinfo.next_scanline * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

Bytes EncodeBmp24(const Canvas& canvas) {
  const auto height = static_cast<std::uint32_t>(canvas.Height());
  const std::uint32_t dataSize = Stride24(canvas) * height;
  constexpr std::uint32_t kHeaders = 14 + 40;

  Bytes out;
  out.reserve(kHeaders + dataSize);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, kHeaders + dataSize, 4);
  PutLe(out, 0, 4);  // reserved
  PutLe(out, kHeaders, 4);
  PutInfoHeader(out, canvas, height, dataSize);
  PutRows24(out, canvas);
  return out;
}

Bytes EncodeIcon(const std::vector<const Canvas*>& images) {
  std::vector<Bytes> parts;
  for (const Canvas* canvas : images) {
    const auto height = static_cast<std::uint32_t>(canvas->Height());
    const std::uint32_t mask_stride = (static_cast<std::uint32_t>(canvas->Width()) + 31) / 32 * 4;
    Bytes part;
    PutInfoHeader(part, *canvas, 2 * height, (Stride24(*canvas) + mask_stride) * height);
    PutRows24(part, *canvas);
    part.resize(part.size() + mask_stride * height, 0);  // every pixel opaque
    parts.push_back(std::move(part));
  }
  Bytes out;
  PutLe(out, 0, 2);  // reserved
  PutLe(out, 1, 2);  // an icon
  PutLe(out, static_cast<std::uint32_t>(images.size()), 2);
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(images[i]->Width() & 0xFF));  // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(images[i]->Height() & 0xFF));
    out.push_back(0);  // not a palette image
    out.push_back(0);
    PutLe(out, 1, 2);   // planes
    PutLe(out, 24, 2);  // bits per pixel
    PutLe(out, static_cast<std::uint32_t>(parts[i].size()), 4);
    PutLe(out, offset, 4);
    offset += static_cast<std::uint32_t>(parts[i].size());
  }
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace image
