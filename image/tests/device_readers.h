// The sample image read through the device library, as the programs read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/skin_layout.h"
#include "shared/conf_file.h"

namespace image::test {

// A settings file of the sample image ("main", "usual", ...).
class SampleConf {
 public:
  explicit SampleConf(const char* name);

  // None when the file has no such key.
  std::optional<std::u16string> String(const char* section, const char* key) const;
  // None when the value is missing or is not four comma-separated numbers.
  std::optional<layout::Rect> Rect(const char* section, const char* key) const;
  int Int(const char* section, const char* key) const;  // 0 when missing

 private:
  std::unique_ptr<ConfFile> conf_;
};

// The text of an id in a language file of the sample image ("" when absent).
std::u16string SampleText(const std::u16string& devicePath, int id);

// A 4-byte slot of the sample's parameter file; none when the store refuses the read.
std::optional<std::uint32_t> SampleParam(int slot);

std::u16string U(const char* ascii);

}  // namespace image::test
