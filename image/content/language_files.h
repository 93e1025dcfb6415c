// The language text files: one per language index, and the file of language names.
#pragma once

#include "content/image_files.h"

namespace image {

void AddLanguageFiles(ImageFiles& files);

}  // namespace image
