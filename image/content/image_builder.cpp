/*
 * Collects the image's files in one map: the generated content from one call, the built programs
 * from another that adds to the same map. For a program only the host path is stored, not its
 * bytes.
 */
#include "content/image_builder.h"

#include <system_error>

#include "content/cards.h"
#include "content/conf_files.h"
#include "content/device_identity.h"
#include "content/factory_params.h"
#include "content/language_files.h"
#include "content/program_table.h"
#include "content/registry_seed.h"
#include "content/skins.h"

namespace image {

ImageFiles ImageContent() {
  ImageFiles files;
  AddConfFiles(files);
  AddShellSkins(files);
  AddUsualSkins(files);
  AddNaviSkins(files);
  AddLanguageFiles(files);
  AddFactoryParams(files);
  AddDeviceIdentity(files);
  AddCardPictures(files);
  AddRegistrySeed(files);
  return files;
}

void AddBuiltPrograms(ImageFiles& files, const std::filesystem::path& binFolder) {
  for (const ProgramRow& program : kPrograms) {
    const std::filesystem::path built = binFolder / program.hostName;
    std::error_code ec;
    // With the error code a path that cannot be examined counts as not built instead of throwing.
    if (!std::filesystem::is_regular_file(built, ec)) continue;
    // Map keys have no leading backslash, so "\windows\startgate.exe" is stored as
    // "windows\startgate.exe".
    ImageFile& file = files[std::string(program.devicePath).substr(1)];
    file.source = built;
    file.executable = true;
  }
}

}  // namespace image
