/*
 * Lays out, draws and hit-tests a vertical scroll bar from nothing but its rectangle and a
 * ScrollRange. Lay works out the rectangles anew on each call, and painting, hit-testing and
 * dragging share it, so the pen hits what was painted. No state is kept between calls.
 */
#include "controls/scroll_bar.h"

#include <ce/window.h>

#include <algorithm>

#include "controls/classic_look.h"

namespace ce::controls {
namespace {

struct Parts {
  RECT up, down, track, thumb;
};

// For a bar 16 wide and 116 high with page 5 of total 20, the arrows are 16 high, the track 84 and
// the thumb 84 * 5 / 20 = 21. Position 5 of Max 15 puts the thumb 63 * 5 / 15 = 21 below the
// track's top.
Parts Lay(const RECT& bar, const ScrollRange& range) {
  Parts p;
  const int width = bar.right - bar.left;
  // Half the height is the limit, so the two arrows of a short bar do not overlap.
  const int arrow = std::min(width, (bar.bottom - bar.top) / 2);
  p.up = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
  p.down = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
  p.track = RECT{bar.left, p.up.bottom, bar.right, p.down.top};
  const int track = p.track.bottom - p.track.top;
  // Stays empty when all the contents fit; DrawScrollBar then paints no thumb.
  p.thumb = RECT{bar.left, p.track.top, bar.right, p.track.top};
  if (range.Max() > 0 && track > 0) {
    int size = std::max(std::min(width / 2 + 2, track), static_cast<int>(static_cast<long long>(track) * range.page / range.total));
    size = std::min(size, track);
    int top = static_cast<int>(static_cast<long long>(track - size) * std::clamp(range.position, 0, range.Max()) / range.Max());
    p.thumb = RECT{bar.left, p.track.top + top, bar.right, p.track.top + top + size};
  }
  return p;
}

bool In(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

void DrawScrollBar(HDC dc, const RECT& bar, const ScrollRange& range) {
  const Parts p = Lay(bar, range);
  const bool active = range.Max() > 0;
  const COLORREF arrow = GetSysColor(active ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  for (const RECT* button : {&p.up, &p.down}) {
    DrawRaisedEdge(dc, *button);
    RECT face{button->left + 2, button->top + 2, button->right - 2, button->bottom - 2};
    FillColour(dc, face, GetSysColor(COLOR_BTNFACE));
    DrawArrow(dc, face, button == &p.down, arrow);
  }
  FillColour(dc, p.track, GetSysColor(COLOR_SCROLLBAR));
  if (active && p.thumb.bottom > p.thumb.top) {
    DrawRaisedEdge(dc, p.thumb);
    FillColour(dc, RECT{p.thumb.left + 2, p.thumb.top + 2, p.thumb.right - 2, p.thumb.bottom - 2},
               GetSysColor(COLOR_BTNFACE));
  }
}

ScrollPart ScrollPartAt(const RECT& bar, const ScrollRange& range, POINT point) {
  // The paging tests below compare only y, so a point beside the bar has to be turned away here.
  if (!In(bar, point)) return ScrollPart::kNone;
  const Parts p = Lay(bar, range);
  if (In(p.up, point)) return ScrollPart::kLineUp;
  if (In(p.down, point)) return ScrollPart::kLineDown;
  if (range.Max() <= 0) return ScrollPart::kNone;
  if (point.y < p.thumb.top) return ScrollPart::kPageUp;
  if (point.y >= p.thumb.bottom) return ScrollPart::kPageDown;
  return ScrollPart::kThumb;
}

int ScrollPositionAt(const RECT& bar, const ScrollRange& range, int y) {
  const Parts p = Lay(bar, range);
  const int travel = (p.track.bottom - p.track.top) - (p.thumb.bottom - p.thumb.top);
  if (travel <= 0 || range.Max() <= 0) return 0;
  // Undoes Lay's placing, rounded to the nearest unit: offset 21 in a travel of 63 with Max 15
  // gives (315 + 31) / 63 = 5.
  long long offset = std::clamp(y - p.track.top, 0, travel);
  return static_cast<int>((offset * range.Max() + travel / 2) / travel);
}

}  // namespace ce::controls
