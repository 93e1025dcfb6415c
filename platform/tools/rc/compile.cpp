/*
 * Turns a resource script into a binary image, and such an image into C++ source text.
 * CompileScript reads the script, parses it and encodes the parsed resources, passing on the file
 * list the parser returned. ImageSource needs only the bytes; the script's name goes into the
 * leading comment.
 */
#include "compile.h"

#include "script_parser.h"
#include "source_text.h"

namespace rc {

CompiledImage CompileScript(const std::string& script, const std::vector<std::string>& include_dirs) {
  Source source = ReadSource(script, include_dirs);
  Compiled compiled = ParseScript(source, include_dirs);
  return CompiledImage{devsim::resources::EncodeImage(compiled.resources), std::move(compiled.files)};
}

std::string ImageSource(const std::vector<std::uint8_t>& image, const std::string& script_name) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(image.size() * 4 + 512);
  out += "// The resources of " + script_name + ", made by the resource compiler.\n";
  out += "#include <cstddef>\n\n";
  out += "extern \"C\" {\n";
  out += "extern const unsigned char devsim_resource_image[];\n";
  out += "extern const std::size_t devsim_resource_image_size;\n";
  // A string literal per line compiles far faster than a list of numbers; the array has room
  // for the literal's terminator.
  out += "alignas(4) const unsigned char devsim_resource_image[" + std::to_string(image.size() + 1) + "] =\n";
  // The loop writes nothing for an empty image, yet the one-byte array still needs an initializer.
  if (image.empty()) out += "\"\"";
  for (std::size_t i = 0; i < image.size(); i += 32) {
    out += "\"";
    // Every byte is escaped, so a hex escape is always followed by a backslash or a quote and
    // cannot swallow a further digit.
    for (std::size_t k = i; k < image.size() && k < i + 32; ++k) {
      out += "\\x";
      out += kHex[image[k] >> 4];
      out += kHex[image[k] & 15];
    }
    out += "\"\n";
  }
  out += ";\n";
  out += "const std::size_t devsim_resource_image_size = " + std::to_string(image.size()) + ";\n";
  out += "}\n";
  return out;
}

}  // namespace rc
