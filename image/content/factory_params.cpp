/*
 * Lays out the parameter file in memory and adds it to the image twice, as the factory copy and as
 * the live file. Every slot is first given a default, then the known settings overwrite theirs, so
 * the default loop has to run first.
 */
#include "content/factory_params.h"

#include <string>

#include "content/device_paths.h"
#include "content/utf16_text.h"

namespace image {

namespace {

// Writes a little-endian length word and then the data, which must fit the slot's size less 4. For
// slot 2, bytes 110 to 113 hold the length 4 and 114 to 117 the number.
void Store(Bytes& file, int slot, const Bytes& data) {
  std::uint32_t at = kParamSlots[slot].offset;
  const auto length = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) file[at++] = static_cast<std::uint8_t>(length >> (8 * i));
  for (std::uint8_t byte : data) file[at++] = byte;
}

}  // namespace

Bytes FactoryParamFile() {
  Bytes file(kParamFileSize, 0);
  // Unused slots hold a zero number, so that every slot of the file reads.
  for (int slot = 1; slot < kParamSlotCount; ++slot) Store(file, slot, LittleEndian32(0));
  Store(file, 0, {});  // no touch calibration data yet: the touch driver keeps its own
  Store(file, 2, LittleEndian32(kFactorySuspendChoice));
  Store(file, 3, LittleEndian32(kFactoryDimChoice));
  Store(file, 5, LittleEndian32(kFactoryVolume));
  Store(file, 6, LittleEndian32(kFactoryMute));
  Store(file, 7, LittleEndian32(kFactoryKeyClick));
  Store(file, 10, LittleEndian32(kFactoryLanguage));
  Store(file, 11, LittleEndian32(kFactorySkinColour));
  Store(file, 12, LittleEndian32(kFactoryTransition));
  Store(file, 16, Utf16leTerminated(Widen(kNavigatorPath)));
  Store(file, 17, LittleEndian32(kFactoryNaviAuto));
  Store(file, 18, LittleEndian32(kFactoryCalibrateRequest));
  return file;
}

void AddFactoryParams(ImageFiles& files) {
  const Bytes factory = FactoryParamFile();
  files[kFactoryParamFile].bytes = factory;
  ImageFile& live = files[kParamFile];
  live.bytes = factory;
  // InstallFile then keeps a live file that already exists, so reinstalling preserves changed
  // settings while the factory copy is brought up to date.
  live.onlyWhenMissing = true;
}

}  // namespace image
