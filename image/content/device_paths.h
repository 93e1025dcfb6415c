// Where things live on the sample device.
#pragma once

namespace image {

// The device's folders, with the case in which they are created.
inline constexpr const char* kDeviceFolders[] = {
    "NandFlash",
    "NandFlash\\config",
    "NandFlash\\app",
    "NandFlash\\app\\TCPMP",
    "NandFlash\\app\\NaviBigPic",
    "NandFlash\\app\\24pic",
    "NandFlash\\slave_picBMP",
    "SDMMC",
    "FLASHDISK",
    "windows",
};

// The SD card's folder name, as the storage manager reports it in the registry.
inline constexpr char16_t kSdCardFolder[] = u"SDMMC";

// The navigation program: outside the system, a stand-in on the SD card. The factory settings
// name it, and the stand-in is installed there.
inline constexpr char kNavigatorPath[] = "\\SDMMC\\navi\\navigator.exe";

inline constexpr const char* kParamFile = "NandFlash\\config.txt";
inline constexpr const char* kFactoryParamFile = "NandFlash\\config\\config.txt";
inline constexpr const char* kConfigFolder = "NandFlash\\config\\";
inline constexpr const char* kEditionFile = "NandFlash\\edition.txt";
inline constexpr const char* kCardFolder = "NandFlash\\app\\24pic\\";
inline constexpr const char* kShellPictureFolder = "NandFlash\\slave_picBMP\\";
inline constexpr const char* kNaviPictureFolder = "NandFlash\\app\\NaviBigPic\\";
inline constexpr const char* kRegistrySeedFile = ".devsim\\registry.seed";
inline constexpr const char* kDeviceIdFile = ".devsim\\deviceid.bin";
inline constexpr const char* kSimulatorFolder = ".devsim";

}  // namespace image
