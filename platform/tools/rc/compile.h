// A resource script compiled into the resource image a program carries, and the C++ source
// that carries it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script_error.h"

namespace rc {

struct CompiledImage {
  std::vector<std::uint8_t> image;
  std::vector<std::string> files;  // everything read, for the build's dependencies
};

// Throws ScriptError for a script that cannot be compiled.
CompiledImage CompileScript(const std::string& script, const std::vector<std::string>& include_dirs);

// A source defining devsim_resource_image and devsim_resource_image_size, which the
// runtime's FindResourceW reads.
std::string ImageSource(const std::vector<std::uint8_t>& image, const std::string& script_name);

}  // namespace rc
