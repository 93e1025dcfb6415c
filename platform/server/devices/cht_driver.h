// The stream driver "CHT1:": it takes the control codes 25, 26 and 30, without buffers, and
// counts what it got. What the codes make the hardware do lies outside the simulation.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "devices/device_handle.h"

namespace devsim::server::devices {

class ChtDriver {
 public:
  std::unique_ptr<DeviceHandle> Open(Journal& journal);
  IoReply Control(DeviceHandle& handle, const IoRequest& request);

  // How many times each accepted code came.
  const std::map<std::uint32_t, int>& received() const { return received_; }

 private:
  std::map<std::uint32_t, int> received_;
};

}  // namespace devsim::server::devices
