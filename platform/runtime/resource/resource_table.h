// The program's resources: the image its resource script was compiled into, found by type
// and name.
#pragma once

#include <ce/resource.h>

#include <cstddef>
#include <cstdint>

#include "protocol/resource_image.h"

namespace ce::res {

// The module's resource, or nullptr with the platform's reason in *error. `null_is_program`:
// whether NULL names the program (FindResourceW) or the platform's own resources (LoadIconW
// and the like), which are none here.
const devsim::resources::EntryView* Find(HMODULE module, LPCWSTR type, LPCWSTR name, bool null_is_program,
                                         DWORD* error);
// The entry behind an HRSRC that Find handed out, or nullptr.
const devsim::resources::EntryView* FromHandle(HRSRC resource);
// The resource whose bytes hold `p`, when p points into the image.
const devsim::resources::EntryView* Containing(const void* p);
// A key for a name or type as the platform's calls take them: an id, "#id" or a text.
devsim::resources::Key KeyOf(LPCWSTR name);

// Tests: the image to use instead of the one linked into the program (nullptr for that one
// again). The bytes must stay while they are used.
void UseImageForTesting(const std::uint8_t* image, std::size_t size);

}  // namespace ce::res
