// For tests: a fresh, empty device root in a temporary folder, named by DEVSIM_ROOT for the
// object's life and removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace ce::testing {

class TempDeviceRoot {
 public:
  TempDeviceRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "devroot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    setenv("DEVSIM_ROOT", root_.c_str(), 1);
  }
  ~TempDeviceRoot() {
    unsetenv("DEVSIM_ROOT");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempDeviceRoot(const TempDeviceRoot&) = delete;
  TempDeviceRoot& operator=(const TempDeviceRoot&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The host path of a root-relative path written with '/'.
  std::filesystem::path Host(std::string_view relative) const { return root_ / relative; }

  // Writes a host file (creating its folders) with the given bytes.
  void Put(std::string_view relative, std::string_view bytes) const {
    std::filesystem::path p = Host(relative);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // The bytes of a host file; empty when it is missing.
  std::string Get(std::string_view relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(std::string_view relative) const { return std::filesystem::exists(Host(relative)); }

 private:
  std::filesystem::path root_;
};

}  // namespace ce::testing
