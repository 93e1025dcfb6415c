/*
 * Finds the class by name first and registers it only when it is missing.
 */
#include "window/platform_classes.h"

#include "window/window_record.h"

namespace ce::win {

bool EnsurePlatformClass(const WNDCLASSW& window_class) {
  return FindClass(window_class.lpszClassName) || RegisterClassW(&window_class) != 0;
}

}  // namespace ce::win
