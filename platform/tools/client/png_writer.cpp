#include "client/png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "client/screen_file.h"

namespace devsim::client {
namespace {

struct PngWrite {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWrite() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

}  // namespace

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  bool ok = false;
  {
    PngWrite w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (w.png) w.info = png_create_info_struct(w.png);
    if (w.png && w.info && setjmp(png_jmpbuf(w.png)) == 0) {
      png_init_io(w.png, file);
      png_set_IHDR(w.png, w.info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                   PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
      png_write_info(w.png, w.info);
      for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
          row[x * 3 + 0] = static_cast<png_byte>(src[x] >> 16);
          row[x * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
          row[x * 3 + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(w.png, row.data());
      }
      png_write_end(w.png, w.info);
      ok = true;
    }
  }
  if (std::fclose(file) != 0) ok = false;
  if (!ok) {
    *error = "cannot encode " + path + " as PNG";
    std::remove(path.c_str());
  }
  return ok;
}

bool WriteScreenPng(const std::string& root, const std::string& path, std::string* error) {
  ScreenFile screen;
  if (!screen.Open(root, error)) return false;
  std::vector<std::uint32_t> shown = screen.Shown();
  return WritePng(path, shown.data(), screen::kWidth, screen::kHeight, error);
}

}  // namespace devsim::client
