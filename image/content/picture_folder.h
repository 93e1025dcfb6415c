// The whole of a program that draws a resource script's pictures at build time: it is run as
// "TOOL FOLDER" and writes each named picture file into that folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/image_files.h"

namespace image {

using NamedPicture = std::pair<std::string, Bytes>;

// The exit status: 0 done, 1 a file could not be written, 2 usage.
int WritePictureFolder(int argc, char** argv, const char* tool, const std::vector<NamedPicture>& pictures);

}  // namespace image
