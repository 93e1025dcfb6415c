// A DC's own clip region: SelectClipRgn, IntersectClipRect and GetClipBox.
#include "gdi/dc.h"

using namespace ce::gdi;

// Keeps a copy of the region, so later changes to the caller's region do not reach the DC. A null
// region removes the DC's own clip.
int SelectClipRgn(HDC dc, HRGN region) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return ERROR;
  if (!region) {
    d->clip.reset();
  } else {
    const Region* r = LookupRegion(region);
    if (!r) return ERROR;
    d->clip = *r;
  }
  d->ClipChanged();
  return RegionTypeOf(d->DeviceClip());
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return ERROR;
  Region r(RECT{left, top, right, bottom});
  // The first call sets the clip; later ones can only shrink it.
  d->clip = d->clip ? Region::Combine(*d->clip, r, RGN_AND) : r;
  d->ClipChanged();
  return RegionTypeOf(d->DeviceClip());
}

int GetClipBox(HDC dc, LPRECT box) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d || !box) return ERROR;
  const auto& rects = d->DeviceClip();
  if (rects.empty()) {
    *box = {0, 0, 0, 0};
    return NULLREGION;
  }
  const RECT b = BoundsOf(rects);
  // DeviceClip answers in surface coordinates, so the origin is taken off: a left edge of 110 with
  // origin 100 reports 10.
  POINT o = d->origin();
  *box = {b.left - o.x, b.top - o.y, b.right - o.x, b.bottom - o.y};
  return RegionTypeOf(rects);
}
