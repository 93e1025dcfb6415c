// Everything that goes into the sample device image.
#pragma once

#include <filesystem>

#include "content/image_files.h"

namespace image {

// The generated content: settings, skins, texts, cards, parameters, identity, registry seed.
ImageFiles ImageContent();

// Adds each program of the program table that lies built in binFolder.
void AddBuiltPrograms(ImageFiles& files, const std::filesystem::path& binFolder);

}  // namespace image
