// The set of files an image is made of, keyed by their path in the device root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace image {

using Bytes = std::vector<std::uint8_t>;

struct ImageFile {
  Bytes bytes;
  // When set, the file's content is copied from this host file instead (built programs).
  std::filesystem::path source;
  // Device state rather than image content: written only when the device has no such file yet.
  bool onlyWhenMissing = false;
  bool executable = false;
};

// Paths are relative to the device root, components separated by '\' (as "NandFlash\config.txt"
// or ".devsim\registry.seed"). The map keeps them in one fixed order.
using ImageFiles = std::map<std::string, ImageFile>;

}  // namespace image
