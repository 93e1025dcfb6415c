/*
 * Creates bitmap objects and describes their pixels to drawing code. CreateDIBSection and
 * CreateCompatibleBitmap check their arguments and go through NewBitmap, which picks the memory,
 * records the layout and registers the object under a handle. surface() turns that layout into a
 * top row and a signed stride, so its users need not know the row order.
 */
#include "gdi/bitmap.h"

#include "gdi/dc.h"

#include <cstring>

namespace ce::gdi {

Surface BitmapObject::surface() const {
  Surface s;
  s.width = width;
  s.height = height;
  s.format = format;
  if (top_down) {
    s.top = bits;
    s.stride = stride;
  } else {
    // A bottom-up bitmap has its top row last in memory. With 3 rows of 8 bytes the surface starts
    // at byte 16 and steps by -8.
    s.top = bits + static_cast<std::ptrdiff_t>(height - 1) * stride;
    s.stride = -static_cast<std::ptrdiff_t>(stride);
  }
  return s;
}

// NewBitmap fills just one of the three memory owners; heap_ needs no line here because its
// deleter frees it.
BitmapObject::~BitmapObject() {
  DibMemory::Recycle(std::move(dib_memory_));
  CompatibleMemory::Recycle(std::move(compatible_));
}

BitmapObject* NewBitmap(int width, int height, PixelFormat format, bool top_down, bool dib_section, HBITMAP* handle) {
  // At this limit a 32-bit row is 65536 bytes and the whole bitmap 1 GiB, so the int arithmetic
  // for the stride cannot overflow.
  constexpr int kMaxSide = 16384;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto bitmap = std::make_unique<BitmapObject>();
  // Rows are rounded up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which take 4
  // words, or 16 bytes.
  const int stride = ((width * BitsPerPixel(format) + 31) / 32) * 4;
  const std::size_t bytes = static_cast<std::size_t>(stride) * height;
  if (!dib_section) {
    bitmap->compatible_ = CompatibleMemory::Create(width, height);
    if (bitmap->compatible_) bitmap->bits = bitmap->compatible_->bits();
  } else if (bytes >= DibMemory::kMinimumBytes) {
    bitmap->dib_memory_ = DibMemory::Create(bytes);
    if (bitmap->dib_memory_) bitmap->bits = bitmap->dib_memory_->bytes();
  } else {
    bitmap->heap_.reset(static_cast<std::uint8_t*>(std::calloc(bytes, 1)));
    bitmap->bits = bitmap->heap_.get();
  }
  if (!bitmap->bits) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  bitmap->width = width;
  bitmap->height = height;
  // A compatible bitmap is 32-bit whatever was passed, but its stride above came from the
  // argument, so callers must pass kXrgb32.
  bitmap->format = dib_section ? format : PixelFormat::kXrgb32;
  bitmap->top_down = dib_section ? top_down : true;
  bitmap->stride = stride;
  bitmap->dib_section = dib_section;
  // Taken before the move empties the unique_ptr; it is returned only if the object got a handle.
  BitmapObject* raw = bitmap.get();
  *handle = static_cast<HBITMAP>(AddObject(std::move(bitmap)));
  return *handle ? raw : nullptr;
}

HBITMAP DefaultBitmap() {
  static HBITMAP handle = [] {
    HBITMAP h = nullptr;
    if (BitmapObject* b = NewBitmap(1, 1, PixelFormat::kXrgb32, true, false, &h)) b->stock = true;
    return h;
  }();
  return handle;
}

namespace {

// The DIB layouts CreateDIBSection accepts; false for any other.
bool DibFormat(const BITMAPINFOHEADER& h, const BITMAPINFO* info, PixelFormat* format) {
  if (h.biCompression == BI_RGB) {
    switch (h.biBitCount) {
      case 16:
        *format = PixelFormat::kRgb555;
        return true;
      case 24:
        *format = PixelFormat::kBgr24;
        return true;
      case 32:
        *format = PixelFormat::kXrgb32;
        return true;
    }
    return false;
  }
  if (h.biCompression != BI_BITFIELDS) return false;
  DWORD masks[3];
  // The three colour masks are read from just past the header's biSize bytes, so the caller's
  // block must extend that far.
  std::memcpy(masks, reinterpret_cast<const std::uint8_t*>(info) + h.biSize, sizeof masks);
  if (h.biBitCount == 16 && masks[0] == 0x7C00 && masks[1] == 0x03E0 && masks[2] == 0x001F) {
    *format = PixelFormat::kRgb555;
    return true;
  }
  if (h.biBitCount == 16 && masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F) {
    *format = PixelFormat::kRgb565;
    return true;
  }
  if (h.biBitCount == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF) {
    *format = PixelFormat::kXrgb32;
    return true;
  }
  return false;
}

}  // namespace

}  // namespace ce::gdi

using namespace ce::gdi;

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
  (void)dc;
  (void)offset;
  // Cleared first, so that every failure below leaves the caller a null pointer.
  if (bits) *bits = nullptr;
  PixelFormat format;
  // The order matters: DibFormat reads through info and fills format, so it runs last. INT32_MIN
  // is refused because negating it below would overflow.
  if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || section ||
      (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) || info->bmiHeader.biPlanes != 1 ||
      info->bmiHeader.biWidth <= 0 || info->bmiHeader.biHeight == 0 ||
      info->bmiHeader.biHeight == INT32_MIN || !DibFormat(info->bmiHeader, info, &format)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const BITMAPINFOHEADER& h = info->bmiHeader;
  HBITMAP handle = nullptr;
  // A negative height means top-down rows: -480 makes 480 rows with the first one at the start of
  // memory.
  BitmapObject* bitmap = NewBitmap(h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight, format,
                                   h.biHeight < 0, true, &handle);
  if (!bitmap) return nullptr;
  bitmap->header = h;
  // Only the basic header was copied, so its size is set to match. The image size is computed
  // anew: 800 x 480 at 24 bits gives 2400 * 480 = 1152000.
  bitmap->header.biSize = sizeof(BITMAPINFOHEADER);
  bitmap->header.biSizeImage = static_cast<DWORD>(bitmap->stride) * bitmap->height;
  if (bits) *bits = bitmap->bits;
  return handle;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (!LookupAs<DcObject>(dc)) return nullptr;
  if (width < 0 || height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The platform answers an empty size with a 1 x 1 bitmap.
  if (width == 0 || height == 0) width = height = 1;
  HBITMAP handle = nullptr;
  // The returned pointer is not needed: on failure the handle stays null and is the answer.
  NewBitmap(width, height, PixelFormat::kXrgb32, true, false, &handle);
  return handle;
}
