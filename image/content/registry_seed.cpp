#include "content/registry_seed.h"

#include "content/device_paths.h"
#include "content/factory_params.h"
#include "content/utf16_text.h"

namespace image {

namespace {

// The sound settings of key-click level 2, matching the factory parameter file.
static_assert(kFactoryKeyClick == 2);
constexpr std::uint32_t kSoundMute = 7;
constexpr std::uint32_t kSoundClick = 0x10002;

}  // namespace

std::vector<SeedValue> RegistrySeedValues() {
  return {
      // The executable browser shows the SD card's folder at the root under this name.
      {"HKLM", "System\\StorageManager\\Profiles\\SDMemory", "Folder", kRegSz,
       Utf16leTerminated(kSdCardFolder)},
      // The platform's own sound settings, as the factory key-click level sets them.
      {"HKCU", "ControlPanel\\Volume", "Mute", kRegDword, LittleEndian32(kSoundMute)},
      {"HKCU", "ControlPanel\\Volume", "Screen", kRegDword, LittleEndian32(kSoundClick)},
      {"HKCU", "ControlPanel\\Volume", "Key", kRegDword, LittleEndian32(kSoundClick)},
  };
}

std::string RenderRegistrySeed(const std::vector<SeedValue>& values) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const SeedValue& value : values) {
    text += value.root + "\\" + value.key + "\t" + value.name + "\t" +
            std::to_string(value.type) + "\t";
    for (std::uint8_t byte : value.data) {
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
    text += "\n";
  }
  return text;
}

void AddRegistrySeed(ImageFiles& files) {
  const std::string text = RenderRegistrySeed(RegistrySeedValues());
  files[kRegistrySeedFile].bytes.assign(text.begin(), text.end());
}

}  // namespace image
