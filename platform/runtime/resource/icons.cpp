/*
 * Turns a group icon resource into a handle over a decoded colour bitmap. LoadGroupIcon reads the
 * group, lets Choose pick an entry, then finds the RT_ICON resource with that entry's id and
 * decodes it. The result goes into a shared map, where it stays until DestroyIcon removes it
 * together with its bitmap.
 */
#include "resource/icons.h"

#include <ce/gdi.h>
#include <ce/window.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "gdi/bmp_decode.h"
#include "resource/resource_table.h"

namespace ce::res {
namespace {

struct Icon {
  int width = 0;
  int height = 0;
  HBITMAP colour = nullptr;
};

std::map<HICON, std::unique_ptr<Icon>>& icons() {
  // Never destroyed: a program's global objects may still hold icons while exiting.
  static auto& m = *new std::map<HICON, std::unique_ptr<Icon>>;
  return m;
}

constexpr std::size_t kGroupHeader = 6;
constexpr std::size_t kGroupEntry = 14;
constexpr std::size_t kInfoHeader = 40;

std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  // The top byte is made unsigned first, since 0x80 or more shifted by 24 does not fit a signed
  // int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Choice {
  int width = 0;
  int height = 0;
  WORD id = 0;
};

// The entry of the group closest in size, the deepest colour among equals.
bool Choose(const std::uint8_t* group, std::uint32_t size, int width, int height, Choice* out) {
  if (size < kGroupHeader || U16(group) != 0 || U16(group + 2) != 1) return false;
  std::uint32_t count = U16(group + 4);
  // Checks the whole entry array up front, so the loop can read without further checks: 3 entries
  // need 6 + 14 * 3 = 48 bytes.
  if (count == 0 || kGroupHeader + kGroupEntry * count > size) return false;
  long best_distance = -1;
  std::uint32_t best_bits = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = group + kGroupHeader + kGroupEntry * i;
    // The side is stored in one byte, so 0 stands for 256.
    int w = e[0] ? e[0] : 256;
    int h = e[1] ? e[1] : 256;
    std::uint32_t bits = U16(e + 6);
    // Asked for 44 x 44 among 16, 32 and 48, the distances are 56, 24 and 8, so 48 wins. For 0 x 0
    // the index is the distance, so the first entry wins whatever its depth.
    long distance = (width == 0 && height == 0) ? static_cast<long>(i) : std::labs(w - width) + std::labs(h - height);
    if (best_distance < 0 || distance < best_distance || (distance == best_distance && bits > best_bits)) {
      best_distance = distance;
      best_bits = bits;
      *out = Choice{w, h, static_cast<WORD>(U16(e + 12))};
    }
  }
  return true;
}

// The image's colour part: its header says twice the height (the colour rows, then the mask).
HBITMAP DecodeImage(const std::uint8_t* data, std::uint32_t size, int height) {
  if (size < kInfoHeader || U32(data) < kInfoHeader) return nullptr;
  if (static_cast<std::int32_t>(U32(data + 8)) != 2 * height) return nullptr;
  // The resource's bytes are const, so the height is halved in a copy. The decoder is then told of
  // the colour rows alone: 32 instead of 64 for a 32-pixel icon.
  std::vector<std::uint8_t> copy(data, data + size);
  std::uint32_t h = static_cast<std::uint32_t>(height);
  std::memcpy(copy.data() + 8, &h, 4);
  return ce::gdi::DecodePackedDib(copy.data(), copy.size());
}

}  // namespace

HICON LoadGroupIcon(HINSTANCE instance, LPCWSTR name, int width, int height) {
  DWORD error = 0;
  const auto* group = Find(instance, RT_GROUP_ICON, name, false, &error);
  if (!group) {
    SetLastError(error);
    return nullptr;
  }
  Choice choice;
  if (!Choose(group->data, group->size, width, height, &choice)) {
    SetLastError(ERROR_BAD_FORMAT);
    return nullptr;
  }
  const auto* image = Find(instance, RT_ICON, MAKEINTRESOURCEW(choice.id), false, &error);
  if (!image) {
    SetLastError(error);
    return nullptr;
  }
  HBITMAP colour = DecodeImage(image->data, image->size, choice.height);
  if (!colour) {
    SetLastError(ERROR_BAD_FORMAT);
    return nullptr;
  }
  auto icon = std::make_unique<Icon>();
  icon->width = choice.width;
  icon->height = choice.height;
  icon->colour = colour;
  // The handle is the Icon's heap address, which stays the same when the unique_ptr moves into the
  // map.
  HICON handle = reinterpret_cast<HICON>(icon.get());
  icons()[handle] = std::move(icon);
  return handle;
}

// The icon still owns the bitmap: DestroyIcon deletes it, so the caller must not.
HBITMAP IconPicture(HICON icon) {
  auto it = icons().find(icon);
  return it == icons().end() ? nullptr : it->second->colour;
}

}  // namespace ce::res

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  return ce::res::LoadGroupIcon(instance, name, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
}

BOOL DestroyIcon(HICON icon) {
  auto& all = ce::res::icons();
  auto it = all.find(icon);
  if (it == all.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DeleteObject(it->second->colour);
  all.erase(it);
  return TRUE;
}
