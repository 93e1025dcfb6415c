/*
 * Creates and deletes device contexts, swaps the objects selected into them and works out where
 * they may draw. An object's selections count says how many DC slots hold it: NewDc raises it for
 * the defaults, Swap moves it from the old object to the new, the DcObject destructor lowers it,
 * and DeleteObject refuses while it is above zero. A bitmap that is not stock also names its one
 * DC in selected_in. DeviceClip caches the visible rectangles, so a change to the clip or the
 * surface must be followed by ClipChanged.
 */
#include "gdi/dc.h"

#include "gdi/font_object.h"
#include "gdi/stock.h"

#include <algorithm>

namespace ce::gdi {

namespace {

void Hold(GdiObject* object) {
  if (object) ++object->selections;
}
void Drop(GdiObject* object) {
  if (object && object->selections > 0) --object->selections;
}

}  // namespace

// Undoes the holds of NewDc and SelectObject, after which the objects can be deleted. Clearing
// selected_in lets the bitmap go into another DC; a screen DC has no bitmap to release.
DcObject::~DcObject() {
  if (bitmap) {
    if (!bitmap->stock) bitmap->selected_in = nullptr;
    Drop(bitmap);
  }
  Drop(pen);
  Drop(brush);
  Drop(font);
}

// A screen DC gets the whole screen as its surface, not just its window; origin() and DeviceClip()
// place and limit the drawing within it.
Surface DcObject::surface() const {
  if (!screen) return bitmap->surface();
  const Screen& s = GetScreen();
  Surface out;
  out.top = reinterpret_cast<std::uint8_t*>(s.pixels);
  out.stride = kScreenWidth * 4;
  out.width = kScreenWidth;
  out.height = kScreenHeight;
  out.format = PixelFormat::kXrgb32;
  return out;
}

POINT DcObject::origin() const { return screen ? target.origin : POINT{0, 0}; }

// The span points into device_clip_, which is rewritten by the first call after ClipChanged, so
// callers must not keep it across a clip change.
std::span<const RECT> DcObject::DeviceClip() {
  if (clip_valid_) return device_clip_;
  Surface s = surface();
  const RECT bounds{0, 0, s.width, s.height};
  clip_valid_ = true;
  // Mostly one rectangle, or none: no region arithmetic for those.
  if (!clip && (!screen || target.clip.size() <= 1)) {
    RECT r = bounds;
    if (screen && !target.clip.empty()) {
      const RECT& c = target.clip.front();
      r = RECT{std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right), std::min(r.bottom, c.bottom)};
    }
    device_clip_.clear();
    // Rectangles that do not meet give crossed edges, such as left 50 and right 40. Nothing is
    // stored then, and an empty list means no pixel may be touched.
    if (r.left < r.right && r.top < r.bottom) device_clip_.push_back(r);
    return device_clip_;
  }
  Region visible(bounds);
  if (screen && !target.clip.empty()) {
    Region allowed;
    // The window's rectangles are joined first and then cut to the bounds; intersecting them one
    // by one would leave only what they have in common.
    for (const RECT& r : target.clip) allowed = Region::Combine(allowed, Region(r), RGN_OR);
    visible = Region::Combine(visible, allowed, RGN_AND);
  }
  if (clip) {
    // Shifts a copy, because clip itself stays in the DC's own coordinates for later
    // IntersectClipRect calls.
    Region own = *clip;
    POINT o = origin();
    own.Offset(o.x, o.y);
    visible = Region::Combine(visible, own, RGN_AND);
  }
  device_clip_ = visible.rects();
  return device_clip_;
}

namespace {

// What a new DC holds, looked up once: stock objects are never deleted.
struct Defaults {
  HBITMAP bitmap_handle;
  BitmapObject* bitmap;
  HPEN pen_handle;
  PenObject* pen;
  HBRUSH brush_handle;
  BrushObject* brush;
  HFONT font_handle;
  FontObject* font;
};

const Defaults& DefaultObjects() {
  // Filled on the first call and shared by all later ones, which saves four handle lookups for
  // each new DC.
  static const Defaults d = [] {
    Defaults out;
    out.bitmap_handle = DefaultBitmap();
    out.bitmap = LookupAs<BitmapObject>(out.bitmap_handle);
    out.pen_handle = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    out.pen = LookupAs<PenObject>(out.pen_handle);
    out.brush_handle = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    out.brush = LookupAs<BrushObject>(out.brush_handle);
    out.font_handle = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    out.font = LookupAs<FontObject>(out.font_handle);
    return out;
  }();
  return d;
}

}  // namespace

HDC NewDc(const ScreenTarget* target) {
  const Defaults& defaults = DefaultObjects();
  auto dc = std::make_unique<DcObject>();
  if (target) {
    dc->screen = true;
    dc->target = *target;
  } else {
    dc->bitmap_handle = defaults.bitmap_handle;
    dc->bitmap = defaults.bitmap;
    // Stock objects are counted like the others, so the Drop calls in Swap and the destructor
    // always have a matching hold.
    Hold(dc->bitmap);
  }
  dc->pen_handle = defaults.pen_handle;
  dc->pen = defaults.pen;
  dc->brush_handle = defaults.brush_handle;
  dc->brush = defaults.brush;
  dc->font_handle = defaults.font_handle;
  dc->font = defaults.font;
  Hold(dc->pen);
  Hold(dc->brush);
  Hold(dc->font);
  return static_cast<HDC>(AddObject(std::move(dc)));
}

namespace {

// Puts an object in a slot and returns the handle it replaces, so the caller can select that one
// back later. Selecting the object already there leaves the count alone; raising it again would
// keep the object from ever being deleted.
template <class T, class H>
HGDIOBJ Swap(T* object, HGDIOBJ handle, T** slot, H* slot_handle) {
  HGDIOBJ previous = *slot_handle;
  if (*slot != object) {
    Drop(*slot);
    ++object->selections;
    *slot = object;
  }
  *slot_handle = static_cast<H>(handle);
  return previous;
}


}  // namespace

}  // namespace ce::gdi

using namespace ce::gdi;

// The given DC is only checked for being valid; nothing is taken over from it, and null is
// accepted.
HDC CreateCompatibleDC(HDC dc) {
  if (dc && !LookupAs<DcObject>(dc)) return nullptr;
  return NewDc(nullptr);
}

BOOL DeleteDC(HDC dc) {
  DcObject* object = LookupAs<DcObject>(dc);
  // A screen DC goes back through ReleaseDC or EndPaint.
  if (!object || object->screen) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return RemoveObject(dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return nullptr;
  GdiObject* object = LookupObject(handle);
  if (!object) return nullptr;
  switch (object->kind()) {
    case ObjectKind::kBitmap: {
      auto* bitmap = static_cast<BitmapObject*>(object);
      // Only a memory DC holds a bitmap, and a bitmap sits in one DC at a time.
      if (d->screen || (!bitmap->stock && bitmap->selected_in && bitmap->selected_in != dc)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
      // Has to run before Swap, which overwrites d->bitmap and with it the only link here to the
      // outgoing bitmap.
      if (d->bitmap != bitmap && !d->bitmap->stock) d->bitmap->selected_in = nullptr;
      if (!bitmap->stock) bitmap->selected_in = dc;
      HGDIOBJ previous = Swap(bitmap, handle, &d->bitmap, &d->bitmap_handle);
      // The new bitmap may differ in size, and the cached rectangles were cut to the old one's
      // bounds.
      d->ClipChanged();
      return previous;
    }
    case ObjectKind::kPen:
      return Swap(static_cast<PenObject*>(object), handle, &d->pen, &d->pen_handle);
    case ObjectKind::kBrush:
      return Swap(static_cast<BrushObject*>(object), handle, &d->brush, &d->brush_handle);
    case ObjectKind::kFont:
      return Swap(static_cast<FontObject*>(object), handle, &d->font, &d->font_handle);
    case ObjectKind::kRegion:
      // Selecting a region returns the region type as a number in place of a previous handle, as
      // the clip is a copy with no handle to give back.
      return reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(SelectClipRgn(dc, static_cast<HRGN>(handle))));
    case ObjectKind::kDC:
      break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

BOOL DeleteObject(HGDIOBJ handle) {
  GdiObject* object = LookupObject(handle);
  if (!object || object->kind() == ObjectKind::kDC) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Reports success but leaves the object in place, since DefaultObjects keeps pointers to stock
  // objects.
  if (object->stock) return TRUE;
  if (object->selections > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return RemoveObject(handle) ? TRUE : FALSE;
}
