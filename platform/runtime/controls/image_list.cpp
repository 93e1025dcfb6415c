// Image lists: images of one size kept as 0x00RRGGBB pixels with, for a masked list, which
// of them let the background show. Drawing copies one image into a scratch bitmap and blits
// it through the GDI, so the target DC's clipping and window ownership hold.
#include <ce/commctrl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "gdi/bitmap.h"

namespace ce::controls {
namespace {

constexpr int kMaxSide = 16384;

// A 32-bit top-down bitmap in a DC of its own, for one image at a time.
struct Scratch {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  std::uint32_t* bits = nullptr;

  bool Make(int cx, int cy) {
    if (dc) return bits != nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    if (!bitmap || !dc) return false;
    old = SelectObject(dc, bitmap);
    bits = static_cast<std::uint32_t*>(memory);
    return bits != nullptr;
  }
  ~Scratch() {
    if (dc) {
      SelectObject(dc, old);
      DeleteDC(dc);
    }
    if (bitmap) DeleteObject(bitmap);
  }
};

struct ImageList {
  int cx = 0;
  int cy = 0;
  bool masked = false;
  COLORREF background = CLR_NONE;
  // Pixels of each image; where the mask lets the background show they are black.
  std::vector<std::vector<std::uint32_t>> images;
  // For a masked list: 1 where the background shows.
  std::vector<std::vector<std::uint8_t>> masks;
  Scratch image_scratch;
  Scratch mask_scratch;
};

struct Lists {
  std::map<std::uintptr_t, std::unique_ptr<ImageList>> lists;
  std::uintptr_t next = 0x1000;
};

Lists& lists() {
  // Never destroyed: a program's global objects may still draw while exiting.
  static auto& l = *new Lists;
  return l;
}

ImageList* Lookup(HIMAGELIST handle) {
  auto it = lists().lists.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == lists().lists.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

// The bitmap's pixels, `cx` wide from column `x`, `cy` high; what lies outside it is black.
std::vector<std::uint32_t> ReadPixels(const gdi::BitmapObject& bitmap, int x, int cx, int cy) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(cx) * cy, 0);
  const gdi::Surface s = bitmap.surface();
  const int rows = std::min(cy, s.height);
  const int columns = std::clamp(s.width - x, 0, cx);
  for (int y = 0; y < rows && columns > 0; ++y) {
    gdi::RowToXrgb(s.format, s.At(x, y), out.data() + static_cast<std::size_t>(y) * cx, columns);
  }
  return out;
}

std::uint32_t Blend(std::uint32_t pixel, std::uint32_t with, int eighths) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    std::uint32_t a = (pixel >> shift) & 0xFF, b = (with >> shift) & 0xFF;
    out |= ((a * static_cast<std::uint32_t>(8 - eighths) + b * static_cast<std::uint32_t>(eighths)) / 8) << shift;
  }
  return out;
}

}  // namespace
}  // namespace ce::controls

using ce::controls::ImageList;

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx < 1 || cy < 1 || cx > ce::controls::kMaxSide || cy > ce::controls::kMaxSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto list = std::make_unique<ImageList>();
  list->cx = cx;
  list->cy = cy;
  list->masked = (flags & ILC_MASK) != 0;
  auto& all = ce::controls::lists();
  std::uintptr_t id = all.next++;
  all.lists[id] = std::move(list);
  return reinterpret_cast<HIMAGELIST>(id);
}

BOOL ImageList_Destroy(HIMAGELIST handle) {
  if (!ce::controls::Lookup(handle)) return FALSE;
  ce::controls::lists().lists.erase(reinterpret_cast<std::uintptr_t>(handle));
  return TRUE;
}

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask) {
  ImageList* list = ce::controls::Lookup(handle);
  auto* bitmap = ce::gdi::LookupAs<ce::gdi::BitmapObject>(image);
  if (!list || !bitmap) return -1;
  const int count = bitmap->width / list->cx;
  if (count < 1) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  auto* mask_bitmap = list->masked && mask ? ce::gdi::LookupAs<ce::gdi::BitmapObject>(mask) : nullptr;
  if (list->masked && mask && !mask_bitmap) return -1;
  const int first = static_cast<int>(list->images.size());
  const std::size_t size = static_cast<std::size_t>(list->cx) * list->cy;
  for (int i = 0; i < count; ++i) {
    std::vector<std::uint32_t> pixels = ce::controls::ReadPixels(*bitmap, i * list->cx, list->cx, list->cy);
    std::vector<std::uint8_t> clear(size, 0);
    if (mask_bitmap) {
      // A white mask pixel lets the background show, as a monochrome mask's 1 does.
      std::vector<std::uint32_t> m = ce::controls::ReadPixels(*mask_bitmap, i * list->cx, list->cx, list->cy);
      for (std::size_t p = 0; p < size; ++p) {
        if (m[p] == 0x00FFFFFF) {
          clear[p] = 1;
          pixels[p] = 0;
        }
      }
    }
    list->images.push_back(std::move(pixels));
    if (list->masked) list->masks.push_back(std::move(clear));
  }
  return first;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
  ImageList* list = ce::controls::Lookup(handle);
  if (!list) return FALSE;
  if (index == -1) {
    list->images.clear();
    list->masks.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  list->images.erase(list->images.begin() + index);
  if (list->masked) list->masks.erase(list->masks.begin() + index);
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
  ImageList* list = ce::controls::Lookup(handle);
  return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
  ImageList* list = ce::controls::Lookup(handle);
  if (!list || !cx || !cy) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF colour) {
  ImageList* list = ce::controls::Lookup(handle);
  if (!list) return CLR_NONE;
  COLORREF before = list->background;
  list->background = colour;
  return before;
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
  ImageList* list = ce::controls::Lookup(handle);
  return list ? list->background : CLR_NONE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style) {
  ImageList* list = ce::controls::Lookup(handle);
  if (!list || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  const int cx = list->cx, cy = list->cy;
  if (!list->image_scratch.Make(cx, cy)) return FALSE;
  const std::vector<std::uint32_t>& pixels = list->images[static_cast<std::size_t>(index)];
  const std::size_t size = pixels.size();
  const std::uint8_t* clear = list->masked ? list->masks[static_cast<std::size_t>(index)].data() : nullptr;

  if (style & ILD_MASK) {
    // The mask alone: black where the image shows, white where the background does.
    for (std::size_t p = 0; p < size; ++p) list->image_scratch.bits[p] = clear && clear[p] ? 0x00FFFFFF : 0;
    return BitBlt(dc, x, y, cx, cy, list->image_scratch.dc, 0, 0, SRCCOPY);
  }
  const int eighths = (style & ILD_BLEND50) ? 4 : (style & ILD_BLEND25) ? 2 : 0;
  const std::uint32_t highlight = ce::gdi::XrgbFromColorref(GetSysColor(COLOR_HIGHLIGHT));
  for (std::size_t p = 0; p < size; ++p) {
    bool shows = !(clear && clear[p]);
    list->image_scratch.bits[p] = shows && eighths ? ce::controls::Blend(pixels[p], highlight, eighths) : pixels[p];
  }
  const bool see_through = clear && ((style & ILD_TRANSPARENT) || list->background == CLR_NONE);
  if (!clear) return BitBlt(dc, x, y, cx, cy, list->image_scratch.dc, 0, 0, SRCCOPY);
  if (!see_through) {
    // The background colour where the mask lets it show.
    const std::uint32_t back = ce::gdi::XrgbFromColorref(list->background);
    for (std::size_t p = 0; p < size; ++p) {
      if (clear[p]) list->image_scratch.bits[p] = back;
    }
    return BitBlt(dc, x, y, cx, cy, list->image_scratch.dc, 0, 0, SRCCOPY);
  }
  if (!list->mask_scratch.Make(cx, cy)) return FALSE;
  for (std::size_t p = 0; p < size; ++p) list->mask_scratch.bits[p] = clear[p] ? 0x00FFFFFF : 0;
  // The mask keeps the background and blackens where the image goes; the image then fills in.
  BitBlt(dc, x, y, cx, cy, list->mask_scratch.dc, 0, 0, SRCAND);
  return BitBlt(dc, x, y, cx, cy, list->image_scratch.dc, 0, 0, SRCPAINT);
}
