/*
 * Turns page pictures into arrays of 0x00RRGGBB pixels and measures where a screen departs from
 * them. Decoding goes through libjpeg row by row. The comparison takes both sides as functions of
 * x and y, so either can be a live screen, a picture or a mix of pictures.
 */
#include "page_pixels.h"

#include <cstdio>
// libjpeg's header needs the C declarations of FILE and size_t before it.
#include <jpeglib.h>

namespace shell_scenario {

bool DecodeJpeg(const std::string& host_path, Picture* out) {
  FILE* file = std::fopen(host_path.c_str(), "rb");
  if (file == nullptr) return false;
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  // Each row below is read as three bytes per pixel, so a grey picture, with one component, is
  // refused before out is touched.
  bool ok = info.output_components == 3;
  if (ok) {
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->pixels.assign(static_cast<std::size_t>(out->width) * out->height, 0);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(out->width) * 3);
    while (info.output_scanline < info.output_height) {
      const int y = static_cast<int>(info.output_scanline);
      JSAMPROW rows[1] = {row.data()};
      jpeg_read_scanlines(&info, rows, 1);
      for (int x = 0; x < out->width; ++x) {
        out->pixels[static_cast<std::size_t>(y) * out->width + x] =
            (static_cast<std::uint32_t>(row[3 * x]) << 16) | (row[3 * x + 1] << 8) | row[3 * x + 2];
      }
    }
    // libjpeg accepts this call only once every row has been read; a refused picture goes straight
    // to the destroy call.
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return ok;
}

Changes ChangedIn(const Box& box, const std::function<std::uint32_t(int, int)>& screen,
                  const std::function<std::uint32_t(int, int)>& expected) {
  Changes changes;
  // With max_x at -1 this keeps Extent() at 0 until a pixel differs; changes at x 310 and 349 give
  // 40.
  changes.min_x = box.right;
  for (int y = std::max(box.top, 0); y < std::min(box.bottom, 480); ++y) {
    for (int x = std::max(box.left, 0); x < std::min(box.right, 800); ++x) {
      if (screen(x, y) == expected(x, y)) continue;
      ++changes.count;
      changes.min_x = std::min(changes.min_x, x);
      changes.max_x = std::max(changes.max_x, x);
    }
  }
  return changes;
}

}  // namespace shell_scenario
