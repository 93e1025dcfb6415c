// Writes a settings file in the device's ".conf" format: UTF-16LE behind a byte-order mark,
// LF line ends, "[section]" lines and "key=value" lines, no spaces.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/canvas.h"
#include "content/image_files.h"
#include "content/skin_layout.h"

namespace image {

class ConfWriter {
 public:
  void Comment(std::u16string_view text);
  void Section(std::string_view name);
  void Value(std::string_view key, std::u16string_view value);
  void Int(std::string_view key, int value);
  void RectValue(std::string_view key, const layout::Rect& rect);
  // Three keys: prefix + "r", "g" and "b".
  void Colour(std::string_view prefix, Rgb colour);

  Bytes Encode() const;

 private:
  std::u16string text_;
};

}  // namespace image
