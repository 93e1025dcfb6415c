// The registry's initial values, as the text file the device services load into a new registry:
// one value per line, "ROOT\key\path<TAB>name<TAB>type<TAB>hex bytes".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/image_files.h"

namespace image {

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

struct SeedValue {
  std::string root;  // "HKCU" or "HKLM"
  std::string key;
  std::string name;
  std::uint32_t type;
  Bytes data;
};

std::vector<SeedValue> RegistrySeedValues();
std::string RenderRegistrySeed(const std::vector<SeedValue>& values);

void AddRegistrySeed(ImageFiles& files);

}  // namespace image
