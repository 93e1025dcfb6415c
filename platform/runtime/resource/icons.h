// Icons: the image of a group icon resource chosen for a size, held as a colour bitmap.
#pragma once

#include <ce/resource.h>

namespace ce::res {

// The icon of the group nearest to width x height (0 x 0: the group's first image at its
// own size); NULL with the reason set when the group or its image is missing or damaged.
HICON LoadGroupIcon(HINSTANCE instance, LPCWSTR name, int width, int height);
// The icon's picture (its image without the mask), or NULL for a handle that is no icon.
HBITMAP IconPicture(HICON icon);

}  // namespace ce::res
