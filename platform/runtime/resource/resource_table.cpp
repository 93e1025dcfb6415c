/*
 * Decodes the program's resource image on first use and answers lookups from the resulting entry
 * list. Find turns type and name into keys and scans the list; an entry's address then serves as
 * the HRSRC that FromHandle checks. The list must therefore stay unchanged while handles are in
 * use.
 */
#include "resource/resource_table.h"

#include <ce/process.h>
#include <ce/wstr.h>

#include <vector>

// Defined by the source the resource compiler writes, when the program has a script.
extern "C" {
// Weak, so a program without resources still links; the address of the size is then null, which
// Entries tests.
extern const unsigned char devsim_resource_image[] __attribute__((weak));
extern const std::size_t devsim_resource_image_size __attribute__((weak));
}

namespace ce::res {
namespace {

using devsim::resources::EntryView;
using devsim::resources::Key;

struct Table {
  bool loaded = false;
  const std::uint8_t* testing_image = nullptr;
  std::size_t testing_size = 0;
  std::vector<EntryView> entries;
};

Table& table() {
  // Never destroyed: a program's global objects may still load resources while exiting.
  static auto& t = *new Table;
  return t;
}

const std::vector<EntryView>& Entries() {
  Table& t = table();
  if (!t.loaded) {
    // Set before decoding, so a damaged image is not decoded again on each call.
    t.loaded = true;
    const std::uint8_t* image = t.testing_image;
    std::size_t size = t.testing_size;
    if (!image && &devsim_resource_image_size != nullptr) {
      image = devsim_resource_image;
      size = devsim_resource_image_size;
    }
    // A damaged image counts as none: nothing in it can be trusted.
    if (image && !devsim::resources::DecodeImage(image, size, &t.entries)) t.entries.clear();
  }
  return t.entries;
}

}  // namespace

Key KeyOf(LPCWSTR name) {
  Key key;
  if (IS_INTRESOURCE(name)) {
    key.id = static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(name));
    return key;
  }
  if (name[0] == u'#') {
    WCHAR* end = nullptr;
    ULONG id = wcstoul(name + 1, &end, 10);
    // "#129" gives id 129, while "#0", "#70000" and "#12x" fall through and become text keys.
    if (end != name + 1 && *end == 0 && id > 0 && id <= 0xFFFF) {
      key.id = static_cast<std::uint16_t>(id);
      return key;
    }
  }
  key.is_text = true;
  // Folded to upper case, so "logo" and "LOGO" give the same key.
  for (const WCHAR* p = name; *p; ++p) key.text.push_back(towupper(*p));
  return key;
}

const EntryView* Find(HMODULE module, LPCWSTR type, LPCWSTR name, bool null_is_program, DWORD* error) {
  if (!type || !name || (!IS_INTRESOURCE(type) && !*type) || (!IS_INTRESOURCE(name) && !*name) ||
      (IS_INTRESOURCE(name) && reinterpret_cast<ULONG_PTR>(name) == 0)) {
    *error = ERROR_INVALID_PARAMETER;
    return nullptr;
  }
  if (module != GetModuleHandleW(nullptr) && !(module == nullptr && null_is_program)) {
    *error = module == nullptr ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_DATA_NOT_FOUND;
    return nullptr;
  }
  const auto& entries = Entries();
  if (entries.empty()) {
    *error = ERROR_RESOURCE_DATA_NOT_FOUND;
    return nullptr;
  }
  Key type_key = KeyOf(type);
  Key name_key = KeyOf(name);
  // Tells a missing name from a missing type when the scan finds no match.
  bool type_seen = false;
  for (const EntryView& e : entries) {
    if (!(e.type == type_key)) continue;
    type_seen = true;
    if (e.name == name_key) return &e;
  }
  *error = type_seen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
  return nullptr;
}

// Compares addresses and never reads through the handle, so a stray value just yields nullptr.
const EntryView* FromHandle(HRSRC resource) {
  const auto& entries = Entries();
  for (const EntryView& e : entries) {
    if (reinterpret_cast<const void*>(&e) == reinterpret_cast<const void*>(resource)) return &e;
  }
  return nullptr;
}

const EntryView* Containing(const void* p) {
  auto* at = static_cast<const std::uint8_t*>(p);
  for (const EntryView& e : Entries()) {
    // The end is exclusive, so an empty resource holds no address.
    if (at >= e.data && at < e.data + e.size) return &e;
  }
  return nullptr;
}

// Clearing the list invalidates EntryView pointers and HRSRCs handed out earlier; the next lookup
// decodes the image chosen here.
void UseImageForTesting(const std::uint8_t* image, std::size_t size) {
  Table& t = table();
  t.testing_image = image;
  t.testing_size = size;
  t.loaded = false;
  t.entries.clear();
}

}  // namespace ce::res
