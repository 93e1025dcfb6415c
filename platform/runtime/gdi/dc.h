// Device contexts: memory DCs drawing into their selected bitmap, and screen DCs drawing on the
// pixels of the screen their window owns.
#pragma once

#include <ce/gdi.h>

#include "gdi/bitmap.h"
#include "gdi/objects.h"
#include "gdi/pen_brush.h"
#include "gdi/region.h"
#include "gdi/screen_target.h"
#include "gdi/surface.h"

#include <optional>
#include <span>

namespace ce::gdi {

class FontObject;

class DcObject : public GdiObject {
 public:
  static constexpr ObjectKind kKind = ObjectKind::kDC;
  DcObject() : GdiObject(kKind) {}
  ~DcObject() override;

  bool screen = false;
  ScreenTarget target;  // screen DCs

  // Selected objects, never null: a new DC holds the defaults.
  HBITMAP bitmap_handle = nullptr;  // memory DCs
  BitmapObject* bitmap = nullptr;
  HPEN pen_handle = nullptr;
  PenObject* pen = nullptr;
  HBRUSH brush_handle = nullptr;
  BrushObject* brush = nullptr;
  HFONT font_handle = nullptr;
  FontObject* font = nullptr;

  COLORREF text_colour = 0x000000;
  COLORREF bk_colour = 0xFFFFFF;
  int bk_mode = OPAQUE;
  POINT position{0, 0};

  // SelectClipRgn / IntersectClipRect, in the DC's own coordinates; none: no clip of its own.
  std::optional<Region> clip;

  // Where the DC draws: its surface, logical-to-surface offset, and the surface rectangles it
  // may touch (the surface's bounds, the window's clip rectangles and the DC's clip region).
  Surface surface() const;
  POINT origin() const;
  std::span<const RECT> DeviceClip();
  void ClipChanged() { clip_valid_ = false; }
  // The owner map and window the DC is limited to; window 0 means every pixel.
  std::uint32_t window() const { return screen ? target.window : 0; }

 private:
  SmallRects device_clip_;
  bool clip_valid_ = false;
};

// A memory DC (a screen DC when `target` is given), holding the default objects.
HDC NewDc(const ScreenTarget* target);

}  // namespace ce::gdi
