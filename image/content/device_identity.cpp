/*
 * Produces the version text and the binary device ID and stores each under its own path in the
 * image's file table.
 */
#include "content/device_identity.h"

#include <string>

#include "content/device_paths.h"
#include "content/utf16_text.h"

namespace image {

namespace {

// Shifting puts the low byte first whatever the host's byte order: 20 becomes 14 00 00 00 in hex.
void PutWord(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes EditionFile() {
  std::u16string text = u"edition\r\n";
  text += kProductId;
  text += u"\r\n";
  text += kSystemVersion;
  text += u"\r\nedition\r\n";
  return Utf16leWithBom(text);
}

Bytes DeviceIdStructure() {
  constexpr std::uint32_t kHeader = 20;
  constexpr std::uint32_t kPresetBytes = sizeof(kPresetId);
  constexpr std::uint32_t kPlatformBytes = sizeof(kPlatformId);
  Bytes out;
  // Both ids are 16 bytes, so the total is 20 + 16 + 16 = 52, the preset id starts at 20 and the
  // platform id at 36. The ids must be appended in this same order for the offsets to hold.
  PutWord(out, kHeader + kPresetBytes + kPlatformBytes);
  PutWord(out, kHeader);
  PutWord(out, kPresetBytes);
  PutWord(out, kHeader + kPresetBytes);
  PutWord(out, kPlatformBytes);
  out.insert(out.end(), std::begin(kPresetId), std::end(kPresetId));
  out.insert(out.end(), std::begin(kPlatformId), std::end(kPlatformId));
  return out;
}

void AddDeviceIdentity(ImageFiles& files) {
  files[kEditionFile].bytes = EditionFile();
  files[kDeviceIdFile].bytes = DeviceIdStructure();
}

}  // namespace image
