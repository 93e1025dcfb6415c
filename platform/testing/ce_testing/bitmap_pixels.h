// For tests of a program's pictures: a resource bitmap's size and depth, and its pixels as
// 0x00RRGGBB, top row first, whatever its own format.
#pragma once

#include <ce/gdi.h>

#include <cstdint>
#include <vector>

namespace ce::testing {

// The bitmap `id` of the running program; no pixels when it has none.
std::vector<std::uint32_t> ResourceBitmapPixels(UINT id, BITMAP* info);

}  // namespace ce::testing
