// attrib: a device file's attributes, read or set on the host through the device's own store.
#include <ce/file.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/utf.h"
#include "devsim/command.h"
#include "base/attribute_store.h"

namespace devsim::tool {
namespace {

// Takes one to eight significant hex digits, with or without 0x: "80" and "0x80" both give 0x80. A
// leading minus is refused up front because strtoull would accept it and wrap the value around.
// *value is written on success only.
bool ParseHex(const std::string& text, DWORD* value) {
  if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
  // strtoull sets errno on overflow but does not clear it on success, so an old error would
  // otherwise refuse good input.
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 16);
  // The range is checked in the wider type, so 100000000 is refused and not cut down to 0. The end
  // check refuses trailing text, as in "8G".
  if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull) return false;
  *value = static_cast<DWORD>(v);
  return true;
}

const char* Reason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return "no such file or folder";
    case ERROR_PATH_NOT_FOUND: return "a folder on the way is missing";
    case ERROR_ACCESS_DENIED: return "cannot be marked";
    case ERROR_INVALID_NAME: return "not a valid device path";
    default: return "the attribute store cannot be written";
  }
}

// Prints the whole value in hex, then the names of the known bits: 0x21 gives "0x00000021 READONLY
// ARCHIVE". Bits without a name here show in the number only.
void Print(DWORD attributes) {
  std::printf("0x%08X", static_cast<unsigned>(attributes));
  for (auto [bit, name] : {std::pair{FILE_ATTRIBUTE_READONLY, "READONLY"}, std::pair{FILE_ATTRIBUTE_HIDDEN, "HIDDEN"},
                           std::pair{FILE_ATTRIBUTE_SYSTEM, "SYSTEM"}, std::pair{FILE_ATTRIBUTE_DIRECTORY, "DIRECTORY"},
                           std::pair{FILE_ATTRIBUTE_ARCHIVE, "ARCHIVE"}, std::pair{FILE_ATTRIBUTE_NORMAL, "NORMAL"}}) {
    if (attributes & bit) std::printf(" %s", name);
  }
  std::printf("\n");
}

int Attrib(Context& context) {
  DWORD wanted = 0;
  if (context.args.empty() || context.args.size() > 2 || (context.args.size() == 2 && !ParseHex(context.args[1], &wanted))) {
    std::fprintf(stderr, "usage: devsim attrib DEVICEPATH [HEX]\n");
    return kUsage;
  }
  const std::string& path = context.args[0];
  const std::u16string device_path = ce::FromUtf8(path);
  if (context.args.size() == 2) {
    // Setting falls through to the read below, so the printed line is what the store then reports,
    // not an echo of the argument.
    if (DWORD error = ce::file::SetAttributesIn(context.root.c_str(), device_path.c_str(), wanted)) {
      std::fprintf(stderr, "devsim: %s: %s\n", path.c_str(), Reason(error));
      return kFailed;
    }
  }
  DWORD attributes = 0;
  if (DWORD error = ce::file::GetAttributesIn(context.root.c_str(), device_path.c_str(), &attributes)) {
    std::fprintf(stderr, "devsim: %s: %s\n", path.c_str(), Reason(error));
    return kFailed;
  }
  Print(attributes);
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("attrib", "attrib DEVICEPATH [HEX]  prints a file's attributes, or sets them (80: none)", Attrib);

}  // namespace devsim::tool
