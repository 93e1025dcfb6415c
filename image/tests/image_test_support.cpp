/*
 * Supplies the image tests with temporary folders, whole-file reading and writing, and one sample
 * image per test process. SampleImage installs Content() into a static TempDir on its first call
 * and sets DEVSIM_ROOT on every call; InSample then resolves device paths below that folder.
 * ReadFile returns no bytes when a file cannot be opened, so a missing file looks like an empty
 * one.
 */
#include "image_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "content/device_tree.h"
#include "content/image_builder.h"

namespace image::test {

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "image-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so it needs a writable string.
  const char* made = mkdtemp(pattern.data());
  if (made == nullptr) std::abort();
  path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  fs::remove_all(path_, ec);
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::u16string Utf16Text(const Bytes& bytes) {
  std::u16string text;
  // Starts behind the mark without checking it; an odd last byte is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  }
  return text;
}

std::vector<std::pair<std::string, Bytes>> TreeContent(const fs::path& root) {
  std::vector<std::pair<std::string, Bytes>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files.emplace_back(fs::relative(entry.path(), root).string(), ReadFile(entry.path()));
  }
  // Directory iteration has no fixed order; sorting makes two trees comparable.
  std::sort(files.begin(), files.end());
  return files;
}

const ImageFiles& Content() {
  static const ImageFiles files = ImageContent();
  return files;
}

const fs::path& SampleImage() {
  static TempDir folder;
  // The static initializer runs the installation once, and a failure counts against the test that
  // called first.
  static const bool built = [] {
    std::string error;
    const bool ok = InstallImage(folder.Path(), Content(), {}, error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }();
  (void)built;
  setenv("DEVSIM_ROOT", folder.Path().c_str(), 1);
  return folder.Path();
}

fs::path InSample(const std::string& devicePath) {
  return ResolveDevicePath(SampleImage(), devicePath);
}

}  // namespace image::test
