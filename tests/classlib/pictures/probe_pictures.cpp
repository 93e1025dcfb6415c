// Draws the class library probe's pictures into the folder its resource script is compiled
// from: the strip (two halves, red and blue, 120 x 20) and the icon (32 x 32 and 16 x 16).
#include <cstdio>
#include <fstream>
#include <string>

#include "content/canvas.h"
#include "content/picture_files.h"
#include "content/shapes.h"

namespace {

bool Save(const std::string& path, const image::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: classlib_probe_pictures FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  image::Canvas strip(120, 20, image::Rgb{200, 40, 40});
  strip.Fill(image::Rectangle(60, 0, 120, 20), image::Rgb{40, 40, 200});
  image::Canvas large(32, 32, image::Rgb{240, 200, 0});
  large.Fill(image::Rectangle(8, 8, 24, 24), image::Rgb{0, 120, 0});
  image::Canvas small(16, 16, image::Rgb{240, 200, 0});
  bool ok = Save(folder + "/probe_strip.bmp", image::EncodeBmp24(strip)) &&
            Save(folder + "/probe.ico", image::EncodeIcon({&large, &small}));
  if (!ok) std::fprintf(stderr, "classlib_probe_pictures: cannot write into %s\n", folder.c_str());
  return ok ? 0 : 1;
}
