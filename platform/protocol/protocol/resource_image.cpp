/*
 * Packs a list of resources into one flat byte block and reads such a block back. Encoding
 * reserves the header and the entry table first, then appends names and data behind them and
 * writes their offsets into the table. Decoding walks the same table and checks each offset and
 * length against the block's size before using it. Key texts are copied out, but an entry's data
 * still points into the caller's block, which must outlive the entries.
 */
#include "protocol/resource_image.h"

#include <cstring>

namespace devsim::resources {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kEntrySize = 24;
// Far beyond any program's resources; keeps a damaged count from asking for the impossible.
constexpr std::uint32_t kMaxEntries = 1u << 16;
constexpr std::size_t kMaxNameLength = 256;

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Align(std::vector<std::uint8_t>& out) {
  while (out.size() % 4) out.push_back(0);
}

// The offset returned is never 0, since the header comes first, so 0 is free to mean "use the id".
std::uint32_t AppendName(std::vector<std::uint8_t>& out, const std::u16string& text) {
  Align(out);
  auto at = static_cast<std::uint32_t>(out.size());
  for (char16_t c : text) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  return at;
}

// Without a text the id must be 1 to 0xFFFF. A text must start at an even offset, hold 1 to 256
// units and end with a zero unit inside the image.
bool ReadKey(const std::uint8_t* image, std::size_t size, std::uint32_t id, std::uint32_t offset, Key* key) {
  if (offset == 0) {
    if (id == 0 || id > 0xFFFF) return false;
    key->is_text = false;
    key->id = static_cast<std::uint16_t>(id);
    return true;
  }
  if (offset % 2 || offset >= size) return false;
  key->is_text = true;
  key->text.clear();
  for (std::size_t at = offset; at + 1 < size; at += 2) {
    char16_t c = static_cast<char16_t>(image[at] | (image[at + 1] << 8));
    if (c == 0) return !key->text.empty();
    if (key->text.size() == kMaxNameLength) return false;
    key->text.push_back(c);
  }
  return false;
}

}  // namespace

std::vector<std::uint8_t> EncodeImage(const std::vector<Resource>& resources) {
  // With two resources the table ends at 16 + 2 * 24 = 64, where the first name or data goes.
  std::vector<std::uint8_t> out(kHeaderSize + kEntrySize * resources.size(), 0);
  Put32(out, 0, kMagic);
  Put32(out, 4, kVersion);
  Put32(out, 8, static_cast<std::uint32_t>(resources.size()));
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const Resource& r = resources[i];
    std::size_t entry = kHeaderSize + kEntrySize * i;
    Put32(out, entry + 0, r.type.is_text ? 0 : r.type.id);
    Put32(out, entry + 4, r.type.is_text ? AppendName(out, r.type.text) : 0);
    Put32(out, entry + 8, r.name.is_text ? 0 : r.name.id);
    Put32(out, entry + 12, r.name.is_text ? AppendName(out, r.name.text) : 0);
    Align(out);
    Put32(out, entry + 16, static_cast<std::uint32_t>(out.size()));
    Put32(out, entry + 20, static_cast<std::uint32_t>(r.data.size()));
    out.insert(out.end(), r.data.begin(), r.data.end());
  }
  Align(out);
  return out;
}

// After a false return, out may still hold the entries read before the bad one.
bool DecodeImage(const std::uint8_t* image, std::size_t size, std::vector<EntryView>* out) {
  out->clear();
  if (!image || size < kHeaderSize || Get32(image) != kMagic || Get32(image + 4) != kVersion) return false;
  std::uint32_t count = Get32(image + 8);
  if (count > kMaxEntries || kHeaderSize + kEntrySize * static_cast<std::size_t>(count) > size) return false;
  out->reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = image + kHeaderSize + kEntrySize * i;
    EntryView v;
    if (!ReadKey(image, size, Get32(e), Get32(e + 4), &v.type)) return false;
    if (!ReadKey(image, size, Get32(e + 8), Get32(e + 12), &v.name)) return false;
    std::uint32_t offset = Get32(e + 16);
    v.size = Get32(e + 20);
    // Subtracting avoids the 32-bit wrap that offset + size could have; the first test keeps the
    // difference from going below zero. In a 100-byte image, offset 80 leaves room for 20 bytes.
    if (offset > size || v.size > size - offset) return false;
    v.data = image + offset;
    out->push_back(std::move(v));
  }
  return true;
}

}  // namespace devsim::resources
