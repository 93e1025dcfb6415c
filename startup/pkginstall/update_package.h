// The update package on the SD card and its unpacking under \NandFlash: the part of the
// updater that reads files and writes files, apart from the page that shows it.
#pragma once

#include <ce/ce.h>

#include <functional>

// The 18 UTF-16LE characters the package starts with, without terminator.
inline constexpr WCHAR UPDATE_MAGIC[] = u"QUELMORA_APPUPDATE";
inline constexpr DWORD UPDATE_MAGIC_BYTES = 36;
// File data are copied in chunks of at most this many bytes.
inline constexpr DWORD UPDATE_CHUNK_SIZE = 4096;

// The package's path and the folder its entries are unpacked into, both resolved from the
// root of the file system.
inline constexpr WCHAR kPackagePath[] = u"SDMMC\\UPAPP.SRC";
inline constexpr WCHAR kTargetFolder[] = u"NandFlash\\";

// One record of the package as it is read: its fixed part and its name.
struct PackageEntry {
  BYTE name_length = 0;  // UTF-16 characters, 0 to 255
  BYTE kind = 0;         // 0 a file, anything else a folder
  WCHAR name[256] = {};  // terminated here; the package holds no terminator
  DWORD length = 0;      // a file's data bytes, from the 8 hexadecimal characters of its field
};

// An update package opened for reading, its header checked.
struct UpdatePackage {
  HANDLE file = INVALID_HANDLE_VALUE;
  ULONGLONG size = 0;       // the whole file's bytes
  LONGLONG remaining = 0;   // what is left to read
};

enum class PackageOpening {
  kOpened,      // *package holds the open file, read past the header
  kMissing,     // no package on the card
  kUnopenable,  // it is there but cannot be opened
  kWrongHeader, // it does not start with the magic (it has been closed again)
};

PackageOpening OpenUpdatePackage(UpdatePackage* package);

// Whether `name` (name_length characters) names a place inside the target folder whose path
// fits MAX_PATH: no ".." component, no leading "\", no ":" (drives and devices), and short
// enough for "NandFlash\" before it.
bool IsSafeEntryName(const WCHAR* name, std::size_t name_length);

// Unpacks the entries of an opened package; `progress` gets the percentage of the package read
// after every chunk of file data. TRUE when the whole package was unpacked. The package is
// closed in every case; the files unpacked before a failure stay.
bool UnpackEntries(UpdatePackage& package, const std::function<void(int percent)>& progress);

// The percentage of the package read, in 0 to 100.
int PackagePercent(const UpdatePackage& package);
