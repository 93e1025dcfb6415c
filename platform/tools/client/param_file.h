// The device's parameter store (\NandFlash\config.txt) read and written from the host side, by
// its slots' numbers: 19 fixed slots, each a 4-byte little-endian length word and then at most
// (slot size - 4) bytes of data. The file is opened as the programs open it, without sharing,
// so that a program's access and the tool's never meet halfway.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devsim::client::param {

constexpr char16_t kFile[] = u"\\NandFlash\\config.txt";
constexpr std::size_t kFileSize = 790;

struct Slot {
  std::uint32_t offset;
  std::uint32_t size;  // the length word included
};

constexpr int kSlotCount = 19;
inline constexpr Slot kSlots[kSlotCount] = {
    {0, 100},   {100, 10}, {110, 10}, {120, 10}, {130, 10}, {140, 10}, {150, 10},
    {160, 10},  {170, 10}, {180, 10}, {190, 10}, {200, 10}, {210, 10}, {220, 10},
    {230, 10},  {240, 10}, {250, 520}, {770, 10}, {780, 10},
};

bool Known(int slot);

// The data bytes of a slot; nothing, with the reason, for an unknown slot, a missing file, one
// that ends before the slot, a length word the slot cannot hold, or a file open on the device.
std::optional<std::vector<std::uint8_t>> ReadSlot(const std::string& root, int slot, std::string* why);

// Writes the slot, making the file (padded to its full size) when its folder exists; `length`
// goes into the length word as it is, so that a slot can claim more than it holds. FALSE with
// the reason when the slot cannot hold the data or the file cannot be written.
bool WriteSlot(const std::string& root, int slot, std::uint32_t length, const std::vector<std::uint8_t>& data,
               std::string* why);

// The host path of the file (its folder must exist); empty when it cannot be.
std::string HostFile(const std::string& root);

}  // namespace devsim::client::param
