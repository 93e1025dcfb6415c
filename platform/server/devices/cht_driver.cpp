/*
 * Accepts three control codes that take no buffers, counting and journalling each one; other codes
 * get the base handle's refusal.
 */
#include "devices/cht_driver.h"

#include <ce/base.h>

#include <string>


namespace devsim::server::devices {
namespace {

bool KnownCode(std::uint32_t code) { return code == 25 || code == 26 || code == 30; }

}  // namespace

std::unique_ptr<DeviceHandle> ChtDriver::Open(Journal& journal) {
  return std::make_unique<ControlHandle<ChtDriver>>(journal, "CHT1", *this);
}

IoReply ChtDriver::Control(DeviceHandle& handle, const IoRequest& request) {
  if (!KnownCode(request.code)) return handle.DeviceHandle::IoControl(request);
  IoReply reply;
  const std::string code = "IOCTL " + std::to_string(request.code);
  // A buffer of length zero counts as none and is accepted.
  if ((request.has_input && !request.input.empty()) || (request.has_output && request.output_size)) {
    reply.status = ERROR_INVALID_PARAMETER;
    handle.Log(code + " refused: the code takes no buffers");
    return reply;
  }
  // Reached by accepted calls only; a code's first arrival starts from 0.
  ++received_[request.code];
  handle.Log(code);
  return reply;
}

}  // namespace devsim::server::devices
