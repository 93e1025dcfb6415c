// The statements of a resource script: DIALOG and DIALOGEX with their controls, BITMAP,
// ICON, STRINGTABLE and LANGUAGE.
#pragma once

#include <string>
#include <vector>

#include "protocol/resource_image.h"
#include "source_text.h"

namespace rc {

struct Compiled {
  std::vector<devsim::resources::Resource> resources;
  std::vector<std::string> files;  // the script, what it includes and the pictures it names
};

// Throws ScriptError at the first fault.
Compiled ParseScript(const Source& source, const std::vector<std::string>& include_dirs);

}  // namespace rc
