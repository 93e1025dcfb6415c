// Dialog templates read from their binary form (DLGTEMPLATE or DLGTEMPLATEEX), every read
// bounds-checked.
#pragma once

#include <ce/dialog.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ce::dlg {

// A class, title or menu of a template: an ordinal (0xFFFF and a number) or a text.
struct NameOrOrdinal {
  bool is_ordinal = false;
  WORD ordinal = 0;
  std::u16string text;
};

struct TemplateItem {
  DWORD style = 0;
  DWORD exstyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  NameOrOrdinal class_name;
  NameOrOrdinal title;
  std::vector<std::uint8_t> creation_data;
};

struct Template {
  bool extended = false;
  DWORD style = 0;
  DWORD exstyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  NameOrOrdinal menu;
  NameOrOrdinal class_name;
  std::u16string title;
  bool has_font = false;
  WORD point_size = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  std::u16string face;
  std::vector<TemplateItem> items;
};

// FALSE when the template does not fit in `size` bytes or is malformed.
bool ParseTemplate(const std::uint8_t* data, std::size_t size, Template* out);

}  // namespace ce::dlg
