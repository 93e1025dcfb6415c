/*
 * Reads and writes single slots of the device's parameter file on the host. Both directions check
 * the slot number, resolve the host path, claim the file unshared and load it whole. A read then
 * checks the length word against the slot and the file before copying data out, while a write
 * changes one slot in memory and puts the whole file back.
 */
#include "client/param_file.h"

#include <ce/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/device_path.h"
#include "base/share_locks.h"

namespace devsim::client::param {
namespace {

// Lowest byte first: 0A 01 00 00 gives 10 + 256 = 266.
std::uint32_t Le32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The file opened as a program opens it, without sharing; -1 with the reason.
int OpenUnshared(const std::string& path, bool write, std::string* why) {
  // Only a write may create the file, so reading a missing one fails with ENOENT and leaves
  // nothing behind.
  int fd = open(path.c_str(), (write ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = errno == ENOENT ? "there is no parameter file" : "cannot open the parameter file: " + std::string(std::strerror(errno));
    return -1;
  }
  const DWORD access = write ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  if (!ce::file::ClaimShare(fd, access, 0)) {
    close(fd);
    *why = "the parameter file is open on the device";
    return -1;
  }
  return fd;
}

// Takes at most 791 bytes, one more than the full size; the vector shrinks to what was read.
std::vector<std::uint8_t> ReadAll(int fd) {
  std::vector<std::uint8_t> bytes(kFileSize + 1);
  ssize_t n = pread(fd, bytes.data(), bytes.size(), 0);
  bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return bytes;
}

}  // namespace

// Has to hold before kSlots is indexed.
bool Known(int slot) { return slot >= 0 && slot < kSlotCount; }

std::string HostFile(const std::string& root) {
  ce::file::HostPath host;
  if (ce::file::ResolveIn(root.c_str(), kFile, &host) != 0) return {};
  return host.path;
}

std::optional<std::vector<std::uint8_t>> ReadSlot(const std::string& root, int slot, std::string* why) {
  if (!Known(slot)) {
    *why = "no slot " + std::to_string(slot) + " (the slots are 0 to 18)";
    return std::nullopt;
  }
  const std::string path = HostFile(root);
  if (path.empty()) {
    *why = "there is no parameter file";
    return std::nullopt;
  }
  int fd = OpenUnshared(path, false, why);
  if (fd < 0) return std::nullopt;
  std::vector<std::uint8_t> file = ReadAll(fd);
  close(fd);
  const Slot& s = kSlots[slot];
  // The length word itself must be there: slot 1 at offset 100 needs a file of at least 104 bytes.
  if (file.size() < s.offset + 4) {
    *why = "the parameter file ends before slot " + std::to_string(slot);
    return std::nullopt;
  }
  const std::uint32_t length = Le32(file.data() + s.offset);
  // Slot 16 has 520 bytes, so its length word may say 516 at most. Passing this check also keeps
  // the sum below from overflowing.
  if (length > s.size - 4) {
    *why = "slot " + std::to_string(slot) + " says it holds " + std::to_string(length) + " bytes, more than its " +
           std::to_string(s.size - 4);
    return std::nullopt;
  }
  if (file.size() < s.offset + 4 + length) {
    *why = "the parameter file ends inside slot " + std::to_string(slot);
    return std::nullopt;
  }
  const auto begin = file.begin() + s.offset + 4;
  return std::vector<std::uint8_t>(begin, begin + length);
}

bool WriteSlot(const std::string& root, int slot, std::uint32_t length, const std::vector<std::uint8_t>& data,
               std::string* why) {
  if (!Known(slot)) {
    *why = "no slot " + std::to_string(slot) + " (the slots are 0 to 18)";
    return false;
  }
  // Only the real data is held to the slot's size; length is not checked against it.
  if (data.size() > kSlots[slot].size - 4) {
    *why = "slot " + std::to_string(slot) + " holds at most " + std::to_string(kSlots[slot].size - 4) + " bytes";
    return false;
  }
  const std::string path = HostFile(root);
  if (path.empty()) {
    *why = "the parameter file's folder \\NandFlash is missing";
    return false;
  }
  int fd = OpenUnshared(path, true, why);
  if (fd < 0) return false;
  // The other slots are read here so that they go back unchanged with the whole file.
  std::vector<std::uint8_t> file = ReadAll(fd);
  // A new or short file is padded with zeros, so even the last slot, at 780 to 789, lies inside
  // the buffer.
  if (file.size() < kFileSize) file.resize(kFileSize, 0);
  const std::uint32_t at = kSlots[slot].offset;
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(length >> (8 * i));
  // Bytes of the slot after the data keep their old values: 2 bytes written to a 10-byte slot
  // leave its last 4 alone.
  std::copy(data.begin(), data.end(), file.begin() + at + 4);
  const bool ok = pwrite(fd, file.data(), file.size(), 0) == static_cast<ssize_t>(file.size());
  // The close comes first in the condition so that it also runs after a failed write.
  if (close(fd) != 0 || !ok) {
    *why = "cannot write the parameter file";
    return false;
  }
  return true;
}

}  // namespace devsim::client::param
