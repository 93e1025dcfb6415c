// The vertical scroll bar a control draws inside itself (the dropped list of a combo box, a
// list view): arrow buttons at both ends and a thumb whose size and place show which part of
// the contents is in view. Positions are in the control's own units (items or pixels).
#pragma once

#include <ce/gdi.h>

namespace ce::controls {

struct ScrollRange {
  int position = 0;  // the first unit in view
  int page = 0;      // the units in view
  int total = 0;     // all units
  int Max() const { return total > page ? total - page : 0; }
};

enum class ScrollPart { kNone, kLineUp, kLineDown, kPageUp, kPageDown, kThumb };

void DrawScrollBar(HDC dc, const RECT& bar, const ScrollRange& range);
ScrollPart ScrollPartAt(const RECT& bar, const ScrollRange& range, POINT point);
// The position that puts the thumb's top at y (while it is dragged).
int ScrollPositionAt(const RECT& bar, const ScrollRange& range, int y);

}  // namespace ce::controls
