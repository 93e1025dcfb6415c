// Helpers shared by the image tests: temporary folders, file reading and one built sample image.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/image_files.h"

namespace image::test {

namespace fs = std::filesystem;

// A fresh folder that is removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

Bytes ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& content);

// The file's UTF-16LE text behind its two-byte byte-order mark.
std::u16string Utf16Text(const Bytes& bytes);

// Every regular file below root, by its path relative to root, with its bytes.
std::vector<std::pair<std::string, Bytes>> TreeContent(const fs::path& root);

// The generated image content, made once for the whole test run.
const ImageFiles& Content();

// The sample image, built once for the whole test run (without programs); DEVSIM_ROOT names it.
const fs::path& SampleImage();

// A device path such as "\NandFlash\config\main.conf" in the sample image, found
// case-insensitively as the device finds it.
fs::path InSample(const std::string& devicePath);

}  // namespace image::test
