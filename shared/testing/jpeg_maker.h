// For tests, fuzzers and benchmarks: JPEG pictures made on the spot with libjpeg's compressor,
// and decoded by the library alone.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace shared::testing {

// Packed samples, `components` (1 or 3) per pixel, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  int components = 3;
  std::vector<std::uint8_t> samples;

  std::uint8_t* At(int x, int y) { return &samples[(static_cast<size_t>(y) * width + x) * components]; }
};

// A picture whose pixel (x, y) is colour(x, y) as 0xRRGGBB (grayscale: the low byte).
template <class Colour>
Picture MakePicture(int width, int height, int components, Colour colour) {
  Picture p{width, height, components, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * components)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = colour(x, y);
      std::uint8_t* s = p.At(x, y);
      if (components == 1) {
        s[0] = static_cast<std::uint8_t>(c);
      } else {
        s[0] = static_cast<std::uint8_t>(c >> 16);
        s[1] = static_cast<std::uint8_t>(c >> 8);
        s[2] = static_cast<std::uint8_t>(c);
      }
    }
  }
  return p;
}

// The JPEG file of a picture.
inline std::string EncodeJpeg(const Picture& picture, int quality = 100) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr error{};
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(picture.width);
  cinfo.image_height = static_cast<JDIMENSION>(picture.height);
  cinfo.input_components = picture.components;
  cinfo.in_color_space = picture.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const size_t row = static_cast<size_t>(picture.width) * picture.components;
  while (cinfo.next_scanline < cinfo.image_height) {
    auto* line = const_cast<JSAMPLE*>(picture.samples.data() + row * cinfo.next_scanline);
    jpeg_write_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);
  return bytes;
}

// What libjpeg itself decodes from a JPEG file with its default settings: the reference a
// loader's output is held against.
inline Picture DecodeJpeg(const std::string& bytes) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr error{};
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);
  Picture p{static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), cinfo.output_components, {}};
  p.samples.resize(static_cast<size_t>(p.width) * p.height * p.components);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPLE* line = p.At(0, static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return p;
}

}  // namespace shared::testing
