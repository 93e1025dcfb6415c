/*
 * Turns pixels packed as 0x00RRGGBB into an image, either as PNG through libpng or as bare R, G, B
 * bytes. A screen capture opens the mapped screen file, copies what it shows, cuts out the wanted
 * rectangle and hands the packed result to one of the two encoders. Both encoders share the
 * opening and closing helpers, so "-" means standard output for either. Failure is reported as
 * false, with the reason in the caller's error string.
 */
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

// The file to write, or standard output for "-".
std::FILE* OpenOutput(const std::string& path, std::string* error) {
  std::FILE* file = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
  if (!file) *error = "cannot write " + path + ": " + std::strerror(errno);
  return file;
}

// Standard output is only flushed, so the process can go on using it. The result counts in both
// cases, because buffered bytes may fail to be written only at this point.
bool CloseOutput(std::FILE* file) { return file == stdout ? std::fflush(file) == 0 : std::fclose(file) == 0; }

bool WriteRaw(const std::string& path, const std::uint32_t* pixels, int width, int height, std::string* error) {
  std::FILE* file = OpenOutput(path, error);
  if (!file) return false;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(pixels[i] >> 16));
    bytes.push_back(static_cast<std::uint8_t>(pixels[i] >> 8));
    bytes.push_back(static_cast<std::uint8_t>(pixels[i]));
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (!CloseOutput(file)) ok = false;
  if (!ok) *error = "cannot write " + path;
  return ok;
}

}  // namespace

std::optional<Region> ParseRegion(const std::string& text) {
  Region r;
  char end = 0;
  // The trailing %c catches leftovers: "0,0,10,10x" converts five items and is refused, as is
  // "0,0,10" with three.
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &r.x, &r.y, &r.width, &r.height, &end) != 4) return std::nullopt;
  if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0) return std::nullopt;
  // Subtracting avoids the overflow that adding two large numbers could cause. With x 790 on the
  // 800-wide screen, a width of 20 is refused because 20 > 10.
  if (r.width > screen::kWidth - r.x || r.height > screen::kHeight - r.y) return std::nullopt;
  return r;
}

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height, std::string* error) {
  std::FILE* file = OpenOutput(path, error);
  if (!file) return false;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  bool ok = false;
  {
    PngWrite w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (w.png) w.info = png_create_info_struct(w.png);
    // libpng reports an error by jumping back here, which makes the condition false and skips the
    // encoding. ok is still false then, and row was built earlier, so the jump passes over no
    // destructor.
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
  if (!CloseOutput(file)) ok = false;
  if (!ok) {
    *error = "cannot encode " + path + " as PNG";
    if (path != "-") std::remove(path.c_str());
  }
  return ok;
}

bool WriteScreenPng(const std::string& root, const std::string& path, std::string* error) {
  return WriteScreen(root, path, std::nullopt, false, error);
}

bool WriteScreen(const std::string& root, const std::string& path, const std::optional<Region>& region, bool raw,
                 std::string* error) {
  ScreenFile screen;
  if (!screen.Open(root, error)) return false;
  std::vector<std::uint32_t> shown = screen.Shown();
  const Region r = region.value_or(Region{0, 0, screen::kWidth, screen::kHeight});
  std::vector<std::uint32_t> part;
  part.reserve(static_cast<std::size_t>(r.width) * r.height);
  for (int y = r.y; y < r.y + r.height; ++y) {
    // Rows are packed without gaps, since the encoders take the region's width as the stride. For
    // region 10,20,30,40 the first row copied is pixels 16010 to 16039.
    const auto row = shown.begin() + static_cast<std::ptrdiff_t>(y) * screen::kWidth;
    part.insert(part.end(), row + r.x, row + r.x + r.width);
  }
  return raw ? WriteRaw(path, part.data(), r.width, r.height, error) : WritePng(path, part.data(), r.width, r.height, error);
}

}  // namespace devsim::client
