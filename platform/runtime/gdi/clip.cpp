// A DC's own clip region: SelectClipRgn, IntersectClipRect and GetClipBox.
#include "gdi/dc.h"

#include <algorithm>

namespace ce::gdi {
namespace {

int ClipType(DcObject* d) {
  const auto& rects = d->DeviceClip();
  return rects.empty() ? NULLREGION : rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace
}  // namespace ce::gdi

using namespace ce::gdi;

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
  return ClipType(d);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return ERROR;
  Region r(RECT{left, top, right, bottom});
  d->clip = d->clip ? Region::Combine(*d->clip, r, RGN_AND) : r;
  d->ClipChanged();
  return ClipType(d);
}

int GetClipBox(HDC dc, LPRECT box) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d || !box) return ERROR;
  const auto& rects = d->DeviceClip();
  if (rects.empty()) {
    *box = {0, 0, 0, 0};
    return NULLREGION;
  }
  RECT b = rects.front();
  for (const RECT& r : rects) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  POINT o = d->origin();
  *box = {b.left - o.x, b.top - o.y, b.right - o.x, b.bottom - o.y};
  return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
