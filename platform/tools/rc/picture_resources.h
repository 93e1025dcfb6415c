// Bitmap (.bmp) and icon (.ico) files turned into the platform's resources: a bitmap as its
// packed DIB, an icon as one RT_ICON resource per image and the RT_GROUP_ICON that lists them.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/resource_image.h"
#include "script_error.h"

namespace rc {

// Throws ScriptError (at `place`) for a file that is not a whole, uncompressed bitmap.
std::vector<std::uint8_t> BitmapResource(const std::vector<std::uint8_t>& file, const Place& place);

// The icon images get the ids from *next_id on (which moves past them).
std::vector<devsim::resources::Resource> IconResources(const std::vector<std::uint8_t>& file, const Place& place,
                                                       const devsim::resources::Key& name, std::uint16_t* next_id);

}  // namespace rc
