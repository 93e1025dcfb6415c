/*
 * Writes the pictures in the order given and stops at the first failure, so files written before
 * it stay in the folder.
 */
#include "content/picture_folder.h"

#include <cstdio>
#include <fstream>

namespace image {

int WritePictureFolder(int argc, char** argv, const char* tool, const std::vector<NamedPicture>& pictures) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", tool);
    return 2;
  }
  const std::string folder = argv[1];
  for (const auto& [name, bytes] : pictures) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing forces buffered bytes out, so a failed open, a failed write and a full disk all
    // show here.
    if (!out.flush()) {
      std::fprintf(stderr, "%s: cannot write %s into %s\n", tool, name.c_str(), folder.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace image
