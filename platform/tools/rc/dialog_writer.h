// Dialog templates in the platform's binary forms, DLGTEMPLATE and DLGTEMPLATEEX.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A class or title: an ordinal (a predefined class atom, a picture's id) or a text.
struct NameOrOrdinal {
  bool is_ordinal = false;
  std::uint16_t ordinal = 0;
  std::u16string text;
};

struct DialogItem {
  std::uint32_t style = 0;
  std::uint32_t exstyle = 0;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t id = 0;
  NameOrOrdinal class_name;
  NameOrOrdinal title;
};

struct DialogResource {
  bool extended = false;
  std::uint32_t style = 0;
  std::uint32_t exstyle = 0;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::u16string class_name;  // empty: the platform's dialog class
  std::u16string caption;
  bool has_font = false;
  std::uint16_t point_size = 0;
  std::uint16_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t charset = 0;
  std::u16string face;
  std::vector<DialogItem> items;
};

std::vector<std::uint8_t> EncodeDialog(const DialogResource& dialog);

}  // namespace rc
