// Bitmap objects: DIB sections (their pixels visible to the program through `bits`) and
// compatible bitmaps (32 bits per pixel, the screen's layout).
#pragma once

#include <ce/gdi.h>

#include "gdi/bitmap_memory.h"
#include "gdi/dib_memory.h"
#include "gdi/objects.h"
#include "gdi/surface.h"

#include <cstdlib>
#include <memory>

namespace ce::gdi {

class BitmapObject : public GdiObject {
 public:
  static constexpr ObjectKind kKind = ObjectKind::kBitmap;
  BitmapObject() : GdiObject(kKind) {}
  ~BitmapObject() override;

  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::kXrgb32;
  bool top_down = true;
  int stride = 0;  // bytes per row, a multiple of 4
  std::uint8_t* bits = nullptr;
  bool dib_section = false;
  BITMAPINFOHEADER header{};  // what CreateDIBSection was given (DIB sections)
  HDC selected_in = nullptr;

  Surface surface() const;
  // Compatible bitmaps: the tiles not drawn on yet. Null for DIB sections.
  DeferredPixels* deferred() const { return compatible_ ? &compatible_->tiles() : nullptr; }
  // Large DIB sections: memory that copies from it can be put off against. Null otherwise.
  DibMemory* dib_memory() const { return dib_memory_.get(); }

 private:
  struct Free {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  friend BitmapObject* NewBitmap(int, int, PixelFormat, bool, bool, HBITMAP*);
  std::unique_ptr<std::uint8_t, Free> heap_;  // small DIB sections
  std::unique_ptr<DibMemory> dib_memory_;
  std::unique_ptr<CompatibleMemory> compatible_;
};

// A bitmap that reads as black; nullptr (ERROR_NOT_ENOUGH_MEMORY or ERROR_INVALID_PARAMETER)
// when it cannot be made. Sizes up to 16384 on a side. A DIB section's memory is zero-filled;
// a compatible bitmap is 32-bit and top-down, its tiles black until drawn on.
BitmapObject* NewBitmap(int width, int height, PixelFormat format, bool top_down, bool dib_section, HBITMAP* handle);

// The 1 x 1 bitmap that a new memory DC holds.
HBITMAP DefaultBitmap();

}  // namespace ce::gdi
