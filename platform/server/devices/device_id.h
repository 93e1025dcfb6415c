// The hardware abstraction layer's device ID (KernelIoControl IOCTL_HAL_GET_DEVICEID): the
// DEVICE_ID structure kept in <root>/.devsim/deviceid.bin, five 32-bit words (size, preset id
// offset and length, platform id offset and length) and the id bytes. A buffer too short for
// it gets ERROR_INSUFFICIENT_BUFFER with the size it needs in its first word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/journal.h"

namespace devsim::server::devices {

constexpr std::uint32_t kIoctlHalGetDeviceId = 0x01010054;

struct KernelIoReply {
  std::uint32_t status = 0;
  std::vector<std::uint8_t> out;
  std::uint32_t returned = 0;
};

class DeviceIdService {
 public:
  DeviceIdService(Journal& journal, std::string root) : journal_(journal), root_(std::move(root)) {}

  KernelIoReply Control(std::uint32_t code, std::uint32_t out_size);

 private:
  // The structure as the image left it; nothing when the file is damaged. A missing file is a
  // device without an ID: the bare 20-byte head.
  bool LoadStructure(std::vector<std::uint8_t>* structure, std::string* damage) const;

  Journal& journal_;
  std::string root_;
};

}  // namespace devsim::server::devices
