// The serial ports "COM1:" to "COM9:": they take bytes written to them and keep them. The
// device on the other end lies outside the simulation, so nothing ever comes back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devices/device_handle.h"
#include "base/services_settings.h"

namespace devsim::server::devices {

class SerialPorts {
 public:
  // 1..9 for "COM1:" .. "COM9:", 0 for any other name.
  static int PortOf(const std::string& upper_name);

  std::unique_ptr<DeviceHandle> Open(Journal& journal, int port, const std::string& root);
  std::uint32_t Write(DeviceHandle& handle, int port, const std::vector<std::uint8_t>& data,
                      std::uint32_t* written);

  // Every byte a port was given since boot.
  const std::vector<std::uint8_t>& written(int port) const;

 private:
  std::map<int, std::vector<std::uint8_t>> written_;
};

}  // namespace devsim::server::devices
