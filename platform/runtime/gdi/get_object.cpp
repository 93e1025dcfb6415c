// GetObjectW: what a bitmap or a font object holds; GetObjectType: what kind it is.
#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/font_object.h"

#include <cstring>

using namespace ce::gdi;

// A null buffer asks for the size needed; otherwise the result is the number of bytes written, or
// 0 on failure. Fonts need room for a whole LOGFONTW, bitmaps at least for a BITMAP, and other
// kinds are refused with ERROR_INVALID_PARAMETER.
int GetObjectW(HGDIOBJ handle, int size, LPVOID out) {
  GdiObject* object = LookupObject(handle);
  if (!object) return 0;
  if (object->kind() == ObjectKind::kFont) {
    if (!out) return sizeof(LOGFONTW);
    if (size < static_cast<int>(sizeof(LOGFONTW))) return 0;
    std::memcpy(out, &static_cast<FontObject*>(object)->logfont, sizeof(LOGFONTW));
    return sizeof(LOGFONTW);
  }
  if (object->kind() != ObjectKind::kBitmap) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto* b = static_cast<BitmapObject*>(object);
  const int full = b->dib_section ? sizeof(DIBSECTION) : sizeof(BITMAP);
  if (!out) return full;
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP bm{};
  bm.bmType = 0;
  bm.bmWidth = b->width;
  bm.bmHeight = b->height;
  bm.bmWidthBytes = b->stride;
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(BitsPerPixel(b->format));
  // Just a DIB section exposes its pixel memory; for other bitmaps the pointer is null.
  bm.bmBits = b->dib_section ? b->bits : nullptr;
  // A DIB section also answers with the plain BITMAP when the buffer holds that but not a full
  // DIBSECTION, so the return value tells the caller which one was written.
  if (!b->dib_section || size < static_cast<int>(sizeof(DIBSECTION))) {
    std::memcpy(out, &bm, sizeof bm);
    return sizeof bm;
  }
  DIBSECTION ds{};
  ds.dsBm = bm;
  ds.dsBmih = b->header;
  // 5-6-5 reports its masks whatever the header says, since 16-bit pixels without masks mean
  // 5-5-5. The other two formats report masks only when the header declares BI_BITFIELDS;
  // otherwise the three fields stay zero.
  if (b->format == PixelFormat::kRgb565) {
    ds.dsBitfields[0] = 0xF800, ds.dsBitfields[1] = 0x07E0, ds.dsBitfields[2] = 0x001F;
  } else if (b->format == PixelFormat::kRgb555 && b->header.biCompression == BI_BITFIELDS) {
    ds.dsBitfields[0] = 0x7C00, ds.dsBitfields[1] = 0x03E0, ds.dsBitfields[2] = 0x001F;
  } else if (b->format == PixelFormat::kXrgb32 && b->header.biCompression == BI_BITFIELDS) {
    ds.dsBitfields[0] = 0xFF0000, ds.dsBitfields[1] = 0xFF00, ds.dsBitfields[2] = 0xFF;
  }
  std::memcpy(out, &ds, sizeof ds);
  return sizeof ds;
}

// The kind maps straight to a constant except for a DC, where the screen flag separates OBJ_DC
// from OBJ_MEMDC. An unknown handle gives 0.
DWORD GetObjectType(HGDIOBJ handle) {
  GdiObject* object = LookupObject(handle);
  if (!object) return 0;
  switch (object->kind()) {
    case ObjectKind::kBitmap: return OBJ_BITMAP;
    case ObjectKind::kPen: return OBJ_PEN;
    case ObjectKind::kBrush: return OBJ_BRUSH;
    case ObjectKind::kFont: return OBJ_FONT;
    case ObjectKind::kRegion: return OBJ_REGION;
    case ObjectKind::kDC: return static_cast<DcObject*>(object)->screen ? OBJ_DC : OBJ_MEMDC;
  }
  return 0;
}
