// Marking a whole control for repainting, cheaply when it already is: a list filled item by
// item asks for it once per item.
#pragma once

#include <ce/window.h>

namespace ce::controls {

void InvalidateWhole(HWND hwnd);

}  // namespace ce::controls
