// Update packages: the magic "QUELMORA_APPUPDATE" as 18 UTF-16LE characters, then one entry per
// file or folder: name length in characters (1 byte), kind (1 byte: 0 file, 1 folder), the
// UTF-16LE name relative to \NandFlash, the data length as 8 UTF-16LE hexadecimal digits, and a
// file's data. A folder comes before what it holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace image {

inline constexpr char16_t kUpdateMagic[] = u"QUELMORA_APPUPDATE";
inline constexpr std::size_t kMaxEntryName = 255;             // characters
inline constexpr std::uint64_t kMaxEntryData = 0xFFFFFFFFull;  // what 8 hex digits hold
// The updater takes the package's size as a 32-bit number.
inline constexpr std::uint64_t kMaxPackageSize = 0xFFFFFFFFull;

struct PackageEntry {
  std::u16string name;  // components separated by '\'
  bool folder = false;
  std::uint64_t size = 0;
  std::filesystem::path source;  // a file's host path
};

// Why the package cannot hold this entry, or empty when it can.
std::string CheckPackageEntry(const PackageEntry& entry);

// The entries of a host folder in package order (names sorted, each folder before its
// content). False with the reason when the folder holds what a package cannot.
bool CollectPackageEntries(const std::filesystem::path& folder, std::vector<PackageEntry>& entries,
                           std::string& error);

// Writes the package; nothing is left at out when it fails.
bool WritePackage(const std::vector<PackageEntry>& entries, const std::filesystem::path& out,
                  std::string& error);

}  // namespace image
