// The factory copy of the parameter store: 19 fixed slots, 790 bytes.
#pragma once

#include <cstdint>

#include "content/image_files.h"

namespace image {

struct ParamSlotPlace {
  std::uint32_t offset;
  std::uint32_t size;  // the 4-byte length word included
};

inline constexpr int kParamSlotCount = 19;
inline constexpr std::uint32_t kParamFileSize = 790;
inline constexpr ParamSlotPlace kParamSlots[kParamSlotCount] = {
    {0, 100},   {100, 10}, {110, 10}, {120, 10}, {130, 10}, {140, 10}, {150, 10},
    {160, 10},  {170, 10}, {180, 10}, {190, 10}, {200, 10}, {210, 10}, {220, 10},
    {230, 10},  {240, 10}, {250, 520}, {770, 10}, {780, 10},
};

// Factory settings, by slot.
inline constexpr std::uint32_t kFactorySuspendChoice = 3;  // 2100 s
inline constexpr std::uint32_t kFactoryDimChoice = 1;      // 700 s; dims before it would suspend
inline constexpr std::uint32_t kFactoryVolume = 6;
inline constexpr std::uint32_t kFactoryMute = 0;
inline constexpr std::uint32_t kFactoryKeyClick = 2;  // the level the factory reset also sets
inline constexpr std::uint32_t kFactoryLanguage = 0;  // English
inline constexpr std::uint32_t kFactorySkinColour = 0;  // blue
inline constexpr std::uint32_t kFactoryTransition = 0;  // plain
inline constexpr std::uint32_t kFactoryNaviAuto = 0;
// Calibrated at the factory: the first start goes straight to the menu.
inline constexpr std::uint32_t kFactoryCalibrateRequest = 0;

Bytes FactoryParamFile();

void AddFactoryParams(ImageFiles& files);

}  // namespace image
