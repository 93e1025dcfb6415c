// mkpackage FOLDER OUT: packs a host folder into an update package for the updater; the
// folder's content lands under \NandFlash on the device.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "content/update_package.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkpackage FOLDER OUT\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path out = argv[2];

  // A package inside its own folder would pack itself.
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(folder, ec);
  const auto target = std::filesystem::weakly_canonical(out, ec);
  const auto rel = target.lexically_relative(base);
  if (!ec && !rel.empty() && *rel.begin() != "..") {
    std::fprintf(stderr, "mkpackage: %s lies inside %s\n", argv[2], argv[1]);
    return 1;
  }

  std::vector<image::PackageEntry> entries;
  std::string error;
  if (!image::CollectPackageEntries(folder, entries, error) ||
      !image::WritePackage(entries, out, error)) {
    std::fprintf(stderr, "mkpackage: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
