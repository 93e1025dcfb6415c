// Where each of the program's windows shows within its top-level window. Every window clips
// its children and the siblings above it; the owner map does the same between top-level
// windows, so nothing here looks at other programs.
#pragma once

#include <cstdint>

#include "gdi/region.h"
#include "window/window_record.h"

namespace ce::win {

// The window and every ancestor visible.
bool ShownOnScreen(const Window& w);
// Its rectangle cut to its region, in screen coordinates.
gdi::Region Shape(const Window& w);
// Its shape inside every ancestor (empty when not shown).
gdi::Region ClippedShape(const Window& w);
// What a DC of the window may draw on: its clipped shape less the siblings above it (and
// above each ancestor) and less its visible children.
gdi::Region VisibleArea(const Window& w);
// The deepest shown, enabled child under a screen point (the window itself when none).
HWND ChildAt(HWND window, int x, int y);
// Adds the parts of `area` (screen coordinates) where each window of the tree shows to that
// window's update region.
void InvalidateArea(HWND top, const gdi::Region& area);
// Moves the window to `rect`, its descendants along.
void MoveTree(Window& w, const RECT& rect);

// A window coordinate worked out wide, held to a range far beyond any screen, so that the sums
// and differences of positions, sizes and moves cannot overflow.
LONG WindowCoordinate(std::int64_t v);

}  // namespace ce::win
