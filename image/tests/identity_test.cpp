// What the device information page reads: the version text, the device ID's serial number,
// and the registry seed the device services load.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "image_test_support.h"

namespace image::test {
namespace {

// The version file read the way the information page reads it.
std::pair<std::u16string, std::u16string> ProductAndVersion(const Bytes& file) {
  // Text without the UTF-16LE byte-order mark yields two empty strings, which the test then
  // reports.
  if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xFE) return {};
  std::u16string whole;
  // The mark itself stays in the text as its first character, which does not disturb the search
  // for the word. An odd last byte is dropped.
  for (std::size_t i = 0; i + 1 < file.size(); i += 2) {
    whole.push_back(static_cast<char16_t>(file[i] | (file[i + 1] << 8)));
  }
  const std::size_t first = whole.find(u"edition");
  if (first == std::u16string::npos) return {};
  const std::size_t second = whole.find(u"edition", first + 1);
  // The block starts 9 characters after the first hit: the 7 letters of the word and the two
  // characters behind it, room for a CR LF. The second hit must lie beyond that, or the length
  // computed below would be zero or wrap around.
  if (second == std::u16string::npos || second <= first + 9) return {};
  std::u16string block = whole.substr(first + 9, second - first - 9);
  std::u16string lines[2];
  // Up to five lines are cut off but only the first two are kept. A line without CR LF ends the
  // loop and leaves its entry empty.
  for (int i = 0; i < 5 && !block.empty(); ++i) {
    const std::size_t end = block.find(u"\r\n");
    if (end == std::u16string::npos) break;
    if (i < 2) lines[i] = block.substr(0, end);
    block = block.substr(end + 2);
  }
  return {lines[0], lines[1]};
}

TEST(DeviceIdentity, VersionFileYieldsProductAndVersion) {
  const auto [product, version] = ProductAndVersion(ReadFile(InSample("\\nandflash\\edition.txt")));
  EXPECT_FALSE(product.empty());
  EXPECT_FALSE(version.empty());
  EXPECT_NE(product, version);
}

TEST(DeviceIdentity, DeviceIdGivesA32DigitSerialNumber) {
  const Bytes id = ReadFile(SampleImage() / ".devsim" / "deviceid.bin");
  ASSERT_GE(id.size(), 20u);
  // Little-endian 32-bit word number k, so word(1) is made of bytes 4 to 7.
  auto word = [&](int k) {
    return static_cast<std::uint32_t>(id[4 * k] | (id[4 * k + 1] << 8) | (id[4 * k + 2] << 16) |
                                      (id[4 * k + 3] << 24));
  };
  // The first word repeats the total size. Two offset and length pairs follow; the five words take
  // 20 bytes, so neither block may start before byte 20 or end behind the file.
  EXPECT_EQ(word(0), id.size());
  EXPECT_GE(word(1), 20u);
  EXPECT_LE(word(1) + word(2), id.size());
  EXPECT_GE(word(3), 20u);
  EXPECT_LE(word(3) + word(4), id.size());
  // The page's text of the answer ("Length = n\n" and "%.2X " per byte) fits its 260-character
  // buffer, and the serial number starts at its character 120.
  std::string text = "Length = " + std::to_string(id.size()) + "\n";
  for (std::uint8_t byte : id) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%.2X ", byte);
    text += hex;
  }
  ASSERT_LT(text.size(), 259u);
  ASSERT_GT(text.size(), 120u);
  std::string serial;
  // The size has two digits here, so the first line takes 12 characters and character 120 is the
  // first digit of byte (120 - 12) / 3 = 36. The expected 32 digits are then 16 bytes, which makes
  // the ID 52 bytes long.
  for (char c : text.substr(120)) {
    if (c != ' ') serial += c;
  }
  EXPECT_EQ(serial.size(), 32u);
  EXPECT_EQ(serial.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

struct SeedLine {
  std::string key, name;
  int type;
  std::string hex;
};

// Splits each line at its tabs into key, name, type and hex data. A line with another number of
// fields fails the running test but is left out of the result, so the remaining lines are still
// checked.
std::vector<SeedLine> SeedLines() {
  const Bytes bytes = ReadFile(SampleImage() / ".devsim" / "registry.seed");
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::vector<SeedLine> lines;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    EXPECT_EQ(fields.size(), 4u) << line;
    if (fields.size() != 4) continue;
    lines.push_back({fields[0], fields[1], std::stoi(fields[2]), fields[3]});
  }
  return lines;
}

TEST(RegistrySeed, LinesAreWellFormed) {
  const auto lines = SeedLines();
  // ReadFile gives no bytes for a missing file, and the loop below would then pass without
  // checking anything.
  ASSERT_FALSE(lines.empty());
  for (const SeedLine& line : lines) {
    EXPECT_TRUE(line.key.rfind("HKCU\\", 0) == 0 || line.key.rfind("HKLM\\", 0) == 0) << line.key;
    // The Windows registry types for a string, binary data and a DWORD.
    EXPECT_TRUE(line.type == 1 || line.type == 3 || line.type == 4) << line.key;
    EXPECT_EQ(line.hex.size() % 2, 0u);
    EXPECT_EQ(line.hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    if (line.type == 4) {
      EXPECT_EQ(line.hex.size(), 8u) << line.name;
    }
    if (line.type == 1) {
      // A string ends with a UTF-16 zero, two bytes or four hex digits.
      EXPECT_EQ(line.hex.substr(line.hex.size() - 4), "0000") << line.name;
    }
  }
}

TEST(RegistrySeed, SdCardFolderNamesAFolderOfTheImage) {
  for (const SeedLine& line : SeedLines()) {
    if (line.key != "HKLM\\System\\StorageManager\\Profiles\\SDMemory" || line.name != "Folder")
      continue;
    ASSERT_EQ(line.type, 1);
    std::string name;
    // Four hex digits make one UTF-16LE unit, low byte first: "5300" gives 0x53, the letter S.
    for (std::size_t i = 0; i + 4 <= line.hex.size(); i += 4) {
      const int unit = std::stoi(line.hex.substr(i, 2), nullptr, 16) |
                       (std::stoi(line.hex.substr(i + 2, 2), nullptr, 16) << 8);
      if (unit == 0) break;
      name += static_cast<char>(unit);
    }
    EXPECT_EQ(name, "SDMMC");
    EXPECT_TRUE(fs::is_directory(SampleImage() / name));
    // The first matching line settles the test; running out of lines without one is the failure
    // below.
    return;
  }
  ADD_FAILURE() << "no SD card folder in the seed";
}

}  // namespace
}  // namespace image::test
