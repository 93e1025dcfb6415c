#include "content/factory_params.h"

#include <string>

#include "content/device_paths.h"
#include "content/utf16_text.h"

namespace image {

namespace {

void Store(Bytes& file, int slot, const Bytes& data) {
  std::uint32_t at = kParamSlots[slot].offset;
  const auto length = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) file[at++] = static_cast<std::uint8_t>(length >> (8 * i));
  for (std::uint8_t byte : data) file[at++] = byte;
}

Bytes Number(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

Bytes PathWithTerminator(std::u16string_view path) {
  Bytes data;
  AppendUtf16le(data, path);
  data.push_back(0);
  data.push_back(0);
  return data;
}

}  // namespace

Bytes FactoryParamFile() {
  Bytes file(kParamFileSize, 0);
  // Unused slots hold a zero number, so that every slot of the file reads.
  for (int slot = 1; slot < kParamSlotCount; ++slot) Store(file, slot, Number(0));
  Store(file, 0, {});  // no touch calibration data yet: the touch driver keeps its own
  Store(file, 2, Number(kFactorySuspendChoice));
  Store(file, 3, Number(kFactoryDimChoice));
  Store(file, 5, Number(kFactoryVolume));
  Store(file, 6, Number(kFactoryMute));
  Store(file, 7, Number(kFactoryKeyClick));
  Store(file, 10, Number(kFactoryLanguage));
  Store(file, 11, Number(kFactorySkinColour));
  Store(file, 12, Number(kFactoryTransition));
  Store(file, 16, PathWithTerminator(Widen(kNavigatorPath)));
  Store(file, 17, Number(kFactoryNaviAuto));
  Store(file, 18, Number(kFactoryCalibrateRequest));
  return file;
}

void AddFactoryParams(ImageFiles& files) {
  const Bytes factory = FactoryParamFile();
  files[kFactoryParamFile].bytes = factory;
  ImageFile& live = files[kParamFile];
  live.bytes = factory;
  live.onlyWhenMissing = true;
}

}  // namespace image
