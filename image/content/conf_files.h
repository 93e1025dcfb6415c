// The four settings files "main", "usual", "navi" and "edition".
#pragma once

#include "content/image_files.h"

namespace image {

void AddConfFiles(ImageFiles& files);

}  // namespace image
