// Writes an image into a device root folder on the host. Device paths are matched against
// what the folder already holds without regard to case, as the device does.
#pragma once

#include <filesystem>
#include <string>

#include "content/image_files.h"

namespace image {

struct InstallOptions {
  // Empty the folder first (only a folder that is empty or already holds a device root).
  bool fresh = false;
};

// Creates the device's folders and writes every file. Files marked onlyWhenMissing are left as
// they are when the device has them; everything not in the image is left alone. False with a
// message in error when something cannot be done.
bool InstallImage(const std::filesystem::path& root, const ImageFiles& files,
                  const InstallOptions& options, std::string& error);

// The host path of a device path below root: each existing component found case-insensitively,
// missing ones taken as written.
std::filesystem::path ResolveDevicePath(const std::filesystem::path& root,
                                        const std::string& devicePath);

}  // namespace image
