// mkimage OUT [--fresh]: builds the sample device root in the folder OUT, with the programs
// built beside this tool.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "content/device_tree.h"
#include "content/image_builder.h"

namespace {

// Returns 2 for main to pass on, so that a caller can tell a wrong command line from a failed
// build, which gives 1.
int Usage() {
  std::fprintf(stderr,
               "usage: mkimage OUT [--fresh]\n"
               "  builds the sample device root in OUT; an existing device keeps its parameter\n"
               "  file, its .devsim folder and its own files unless --fresh is given\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  image::InstallOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--fresh") {
      options.fresh = true;
    } else if (!arg.empty() && arg[0] != '-' && out.empty()) {
      // Only the first plain argument is taken: a second one, an empty one or an unknown option
      // ends in the usage text.
      out = arg;
    } else {
      return Usage();
    }
  }
  // Reached with "--fresh" alone, which names no folder.
  if (out.empty()) return Usage();

  std::error_code ec;
  // The link names the running binary itself, whatever argv[0] or the current folder is; for
  // /b/mkimage the programs are looked for in /b.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::fprintf(stderr, "mkimage: cannot find its own folder: %s\n", ec.message().c_str());
    return 1;
  }
  image::ImageFiles files = image::ImageContent();
  image::AddBuiltPrograms(files, self.parent_path());
  std::string error;
  if (!image::InstallImage(out, files, options, error)) {
    std::fprintf(stderr, "mkimage: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
