/*
 * Converts .bmp and .ico files into resource data. Both entry points pass each picture through
 * ReadDib, which derives the sizes of header, colour table and pixel rows and throws ScriptError
 * for a form it does not support. BitmapResource returns one block without the file header.
 * IconResources returns a resource per image, followed by the group that refers to them by id.
 */
#include "picture_resources.h"

namespace rc {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr int kMaxSide = 16384;

// Neither reader checks bounds; callers compare the size first.
std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is cast before the shift because, as an int, a value of 128 or more would reach
  // the sign bit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

struct DibLayout {
  std::uint32_t header = 0;     // bytes of the header
  std::uint32_t table = 0;      // bytes of the colour table (or bit-field masks) after it
  std::uint64_t pixels = 0;     // bytes of the pixel rows
  int width = 0;
  int height = 0;               // rows, as the header says (signed)
  int bits = 0;
};

// The layout of the DIB header at `at`; `rows` is the number of pixel rows it covers.
DibLayout ReadDib(const std::vector<std::uint8_t>& b, std::size_t at, const Place& place, const char* what,
                  int rows_divisor) {
  // Always throws, so no read below runs after a failed check.
  auto fail = [&](const std::string& why) { throw ScriptError(place, std::string(what) + ": " + why); };
  if (b.size() < at + 4) fail("too short");
  DibLayout d;
  d.header = U32(b, at);
  std::uint32_t compression = kRgb, colours = 0;
  // This short header has 16-bit sides and no compression field, so the kRgb default stands.
  if (d.header == kCoreHeader) {
    if (b.size() < at + kCoreHeader) fail("too short");
    d.width = static_cast<std::int16_t>(U16(b, at + 4));
    d.height = static_cast<std::int16_t>(U16(b, at + 6));
    d.bits = static_cast<int>(U16(b, at + 10));
  } else if (d.header >= kInfoHeader && d.header <= 124) {
    if (b.size() < at + d.header) fail("too short");
    d.width = static_cast<std::int32_t>(U32(b, at + 4));
    d.height = static_cast<std::int32_t>(U32(b, at + 8));
    d.bits = static_cast<int>(U16(b, at + 14));
    compression = U32(b, at + 16);
    colours = U32(b, at + 32);
  } else {
    fail("unknown header size " + std::to_string(d.header));
  }
  // An icon's header counts colour rows and mask rows together, so a divisor of 2 turns 64 into
  // the picture's 32 rows. A negative height marks rows stored from the top down.
  int rows = (d.height < 0 ? -d.height : d.height) / rows_divisor;
  if (d.width <= 0 || d.width > kMaxSide || rows <= 0 || rows > kMaxSide) fail("impossible size");
  if (d.bits != 1 && d.bits != 4 && d.bits != 8 && d.bits != 16 && d.bits != 24 && d.bits != 32)
    fail(std::to_string(d.bits) + " bits per pixel are not supported");
  if (compression == kBitFields) {
    if (d.bits != 16 && d.bits != 32) fail("bit fields need 16 or 32 bits per pixel");
    // Three 4-byte masks follow a 40-byte header; for longer headers nothing is added here.
    if (d.header == kInfoHeader) d.table = 12;
  } else if (compression != kRgb) {
    fail("compressed pictures are not supported");
  }
  if (d.bits <= 8) {
    // A count of zero means a full table: 4 bits give 16 entries, which take 64 bytes, or 48 with
    // the core header's 3-byte entries.
    std::uint32_t entries = colours ? colours : (1u << d.bits);
    if (entries > (1u << d.bits)) fail("colour table too long");
    d.table = entries * (d.header == kCoreHeader ? 3 : 4);
  }
  // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 is 8, so the
  // stride is 32.
  std::uint64_t stride = ((static_cast<std::uint64_t>(d.width) * d.bits + 31) / 32) * 4;
  d.pixels = stride * static_cast<std::uint64_t>(d.height < 0 ? -d.height : d.height);
  // The pixel rows are not checked against the data here; each caller does that in its own way.
  if (b.size() < at + d.header + d.table) fail("colour table cut short");
  return d;
}

}  // namespace

std::vector<std::uint8_t> BitmapResource(const std::vector<std::uint8_t>& file, const Place& place) {
  if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M')
    throw ScriptError(place, "bitmap: not a .bmp file");
  DibLayout d = ReadDib(file, kFileHeader, place, "bitmap", 1);
  std::uint32_t bits_at = U32(file, 10);
  // The rows may not start inside the header or table. The subtraction comes last because it is
  // unsigned and needs bits_at to be within the file.
  if (bits_at < kFileHeader + d.header + d.table || bits_at > file.size() || file.size() - bits_at < d.pixels)
    throw ScriptError(place, "bitmap: pixel rows cut short");
  // Header and colour table, then the rows right behind them: the file may leave a gap.
  std::vector<std::uint8_t> dib(file.begin() + kFileHeader, file.begin() + kFileHeader + d.header + d.table);
  dib.insert(dib.end(), file.begin() + bits_at, file.begin() + bits_at + static_cast<std::ptrdiff_t>(d.pixels));
  return dib;
}

std::vector<devsim::resources::Resource> IconResources(const std::vector<std::uint8_t>& file, const Place& place,
                                                       const devsim::resources::Key& name, std::uint16_t* next_id) {
  if (file.size() < 6 || U16(file, 0) != 0 || U16(file, 2) != 1) throw ScriptError(place, "icon: not a .ico file");
  std::uint32_t count = U16(file, 4);
  if (count == 0) throw ScriptError(place, "icon: no images");
  if (file.size() < 6 + 16 * static_cast<std::size_t>(count)) throw ScriptError(place, "icon: directory cut short");
  std::vector<devsim::resources::Resource> out;
  devsim::resources::Resource group;
  group.type.id = 14;  // RT_GROUP_ICON
  group.name = name;
  Put16(group.data, 0);
  Put16(group.data, 1);
  Put16(group.data, count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::size_t e = 6 + 16 * i;
    std::uint32_t size = U32(file, e + 8);
    std::uint32_t offset = U32(file, e + 12);
    // Comparing with the remaining bytes avoids adding offset and size, a sum that could wrap at
    // 32 bits.
    if (offset > file.size() || size > file.size() - offset) throw ScriptError(place, "icon: image cut short");
    if (size >= 8 && file[offset] == 0x89 && file[offset + 1] == 'P')
      throw ScriptError(place, "icon: PNG images are not supported");
    DibLayout d = ReadDib(file, offset, place, "icon", 2);
    // The directory keeps each side in one byte, where 0 stands for 256.
    int width = file[e] ? file[e] : 256;
    int height = file[e + 1] ? file[e + 1] : 256;
    if (d.width != width || (d.height < 0 ? -d.height : d.height) != 2 * height)
      throw ScriptError(place, "icon: an image's size differs from its directory entry");
    // The mask has one bit per pixel and rows padded to 4 bytes: 48 by 48 takes 8 * 48 = 384
    // bytes.
    std::uint64_t mask = ((static_cast<std::uint64_t>(width) + 31) / 32) * 4 * static_cast<std::uint64_t>(height);
    // ReadDib counted the doubled height at full colour depth, so half of it is the colour part. A
    // 32 by 32 icon of 4 bits needs 40 + 64 + 512 + 128 = 744 bytes.
    if (d.header + d.table + d.pixels / 2 + mask > size) throw ScriptError(place, "icon: image cut short");
    // The id is 16 bits wide and wraps to 0 after 65535, so 0 serves as the mark that none are
    // left.
    if (*next_id == 0) throw ScriptError(place, "icon: too many icon images");
    devsim::resources::Resource image;
    image.type.id = 3;  // RT_ICON
    image.name.id = (*next_id)++;
    image.data.assign(file.begin() + offset, file.begin() + offset + size);
    // The group entry: the directory entry with the image's resource id for its offset.
    group.data.insert(group.data.end(), file.begin() + static_cast<std::ptrdiff_t>(e),
                      file.begin() + static_cast<std::ptrdiff_t>(e + 4));
    // Planes and bit depth are written anew, the depth from the picture's own header rather than
    // the directory. With a 2-byte id in place of the 4-byte offset, an entry takes 14 bytes
    // instead of 16.
    Put16(group.data, 1);
    Put16(group.data, static_cast<std::uint32_t>(d.bits));
    Put32(group.data, size);
    Put16(group.data, image.name.id);
    out.push_back(std::move(image));
  }
  // The group comes last, once it holds the ids of all its images.
  out.push_back(std::move(group));
  return out;
}

}  // namespace rc
