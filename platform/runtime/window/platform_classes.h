// The window classes the platform brings itself (message boxes, dialogs), registered in the
// program the first time one is needed.
#pragma once

#include <ce/window.h>

namespace ce::win {

// TRUE when the class is there, made now or before.
bool EnsurePlatformClass(const WNDCLASSW& window_class);

}  // namespace ce::win
