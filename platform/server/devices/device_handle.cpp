/*
 * Holds the answers for calls a driver does not handle itself: each journals a refusal and returns
 * an error code. Drivers behind ControlHandle also come here for unknown codes.
 */
#include "devices/device_handle.h"

#include <ce/base.h>


namespace devsim::server::devices {

IoReply DeviceHandle::IoControl(const IoRequest& request) {
  Log("IOCTL " + std::to_string(request.code) + " refused: not a code of this driver");
  IoReply reply;
  reply.status = ERROR_NOT_SUPPORTED;
  return reply;
}

std::uint32_t DeviceHandle::Write(const std::vector<std::uint8_t>& data, std::uint32_t* written) {
  Log("write of " + std::to_string(data.size()) + " bytes refused: not a driver that takes data");
  *written = 0;
  return ERROR_INVALID_FUNCTION;
}

}  // namespace devsim::server::devices
