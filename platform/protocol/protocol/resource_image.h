// The resource image built into a program: every resource of its script, written by the
// resource compiler (platform/tools/rc) and read by the runtime's FindResourceW.
//
// Little-endian: a 16-byte header (magic, version, entry count, 0), the entries (type id,
// type name offset, name id, name offset, data offset, data size: six 32-bit words each; a
// name offset of 0 means the id counts), then the names (terminated UTF-16, upper case) and
// the data, each item starting on a 4-byte boundary. The resources' bytes are in the
// platform's own formats (dialog templates, packed DIBs, icon images and groups, string
// blocks of 16 counted strings).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace devsim::resources {

constexpr std::uint32_t kMagic = 0x43525352;  // "RSRC"
constexpr std::uint32_t kVersion = 1;

// A type or a name: an id, or a text (stored in upper case, compared that way).
struct Key {
  bool is_text = false;
  std::uint16_t id = 0;
  std::u16string text;
  bool operator==(const Key&) const = default;
};

struct Resource {
  Key type;
  Key name;
  std::vector<std::uint8_t> data;
};

std::vector<std::uint8_t> EncodeImage(const std::vector<Resource>& resources);

// One entry of an image in memory; `data` points into the image.
struct EntryView {
  Key type;
  Key name;
  const std::uint8_t* data = nullptr;
  std::uint32_t size = 0;
};

// FALSE for anything that is not a whole, consistent image (nothing read past `size`).
bool DecodeImage(const std::uint8_t* image, std::size_t size, std::vector<EntryView>* out);

// The control classes a dialog template names by atom (0xFFFF and the atom) in place of the
// class name, as the platform numbers them.
struct PredefinedClass {
  const char16_t* name;
  std::uint16_t atom;
};
inline constexpr PredefinedClass kPredefinedClasses[] = {{u"BUTTON", 0x80},  {u"EDIT", 0x81},
                                                         {u"STATIC", 0x82},  {u"LISTBOX", 0x83},
                                                         {u"SCROLLBAR", 0x84}, {u"COMBOBOX", 0x85}};

}  // namespace devsim::resources
