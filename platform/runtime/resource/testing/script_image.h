// Tests: a resource script (and the pictures it names) compiled by the resource compiler in
// a temporary folder, its image used as the program's resources while the object lives.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compile.h"
#include "resource/resource_table.h"

namespace ce::res::testing {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A 24-bit BITMAPINFOHEADER and its bottom-up rows of one colour (0xRRGGBB); `rows` counts
// the rows the header claims (an icon's header claims its mask's rows too).
inline Bytes Dib24(int width, int height, int rows, std::uint32_t rgb) {
  Bytes b;
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(rows));
  Put16(b, 1);
  Put16(b, 24);
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  int stride = (width * 3 + 3) / 4 * 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.push_back(static_cast<std::uint8_t>(rgb));
      b.push_back(static_cast<std::uint8_t>(rgb >> 8));
      b.push_back(static_cast<std::uint8_t>(rgb >> 16));
    }
    for (int pad = width * 3; pad < stride; ++pad) b.push_back(0);
  }
  return b;
}

inline Bytes BmpFile(int width, int height, std::uint32_t rgb) {
  Bytes dib = Dib24(width, height, height, rgb);
  Bytes file{'B', 'M'};
  Put32(file, static_cast<std::uint32_t>(14 + dib.size()));
  Put32(file, 0);
  Put32(file, 14 + 40);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

struct IconImage {
  int size;
  std::uint32_t rgb;
};

// A .ico of square 24-bit images, each with an all-clear mask.
inline Bytes IcoFile(const std::vector<IconImage>& images) {
  std::vector<Bytes> parts;
  for (const IconImage& i : images) {
    Bytes dib = Dib24(i.size, i.size, 2 * i.size, i.rgb);
    dib.resize(dib.size() + static_cast<std::size_t>((i.size + 31) / 32 * 4 * i.size), 0);
    parts.push_back(std::move(dib));
  }
  Bytes file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t k = 0; k < images.size(); ++k) {
    file.push_back(static_cast<std::uint8_t>(images[k].size));
    file.push_back(static_cast<std::uint8_t>(images[k].size));
    file.push_back(0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 24);
    Put32(file, static_cast<std::uint32_t>(parts[k].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(parts[k].size());
  }
  for (const Bytes& p : parts) file.insert(file.end(), p.begin(), p.end());
  return file;
}

class ScriptImage {
 public:
  ScriptImage() {
    char pattern[] = "/tmp/rc-test-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  ~ScriptImage() {
    ce::res::UseImageForTesting(nullptr, 0);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  ScriptImage(const ScriptImage&) = delete;
  ScriptImage& operator=(const ScriptImage&) = delete;

  const std::string& folder() const { return folder_; }
  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream(folder_ + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ + "/" + name, std::ios::binary) << text;
  }
  // Compiles the script and makes it the program's resources; the error's text on failure.
  std::string Use(const std::string& script) {
    Write("script.rc", script);
    try {
      image_ = rc::CompileScript(folder_ + "/script.rc", {}).image;
    } catch (const rc::ScriptError& e) {
      return e.Describe();
    }
    ce::res::UseImageForTesting(image_.data(), image_.size());
    return "";
  }

 private:
  std::string folder_;
  Bytes image_;
};

}  // namespace ce::res::testing
