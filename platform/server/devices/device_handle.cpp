#include "devices/device_handle.h"

#include "devices/status_codes.h"

namespace devsim::server::devices {

IoReply DeviceHandle::IoControl(const IoRequest& request) {
  Log("IOCTL " + std::to_string(request.code) + " refused: not a code of this driver");
  IoReply reply;
  reply.status = status::kNotSupported;
  return reply;
}

std::uint32_t DeviceHandle::Write(const std::vector<std::uint8_t>& data, std::uint32_t* written) {
  Log("write of " + std::to_string(data.size()) + " bytes refused: not a driver that takes data");
  *written = 0;
  return status::kInvalidFunction;
}

}  // namespace devsim::server::devices
