// What the device says about itself: the version text file and the hardware's device ID.
#pragma once

#include <cstdint>

#include "content/image_files.h"

namespace image {

inline constexpr char16_t kProductId[] = u"QM-N4300 GPS Navigator";
inline constexpr char16_t kSystemVersion[] = u"V2.1.06 (Windows CE 5.00)";

// The version text: the product and the version as two CR LF lines between two markers.
Bytes EditionFile();

// The DEVICE_ID structure the hardware abstraction layer hands out: five 32-bit words (size,
// preset id offset and length, platform id offset and length) and the id bytes behind them.
inline constexpr std::uint8_t kPresetId[16] = {'Q', 'M', 'N', '4', '3', '0', '0', 0x00,
                                               0x05, 0x00, 0x21, 0x06, 0x00, 0x00, 0x00, 0x01};
inline constexpr std::uint8_t kPlatformId[16] = {0x4E, 0x56, 0x17, 0x09, 0x2C, 0x83, 0x5A, 0x01,
                                                 0xD4, 0x3B, 0x00, 0x62, 0x91, 0xE7, 0x0F, 0x28};
Bytes DeviceIdStructure();

void AddDeviceIdentity(ImageFiles& files);

}  // namespace image
