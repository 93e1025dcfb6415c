// The serial ports "COM1:" to "COM9:": they take bytes written to them and keep the last ones
// (services.ini [serial] keep, 1 MB by default), journaling what they drop. The device on the
// other end lies outside the simulation, so nothing ever comes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
  static constexpr std::size_t kDefaultKeep = 1 << 20;

  // Takes the bytes, keeping the last `keep` of everything the port was given.
  std::uint32_t Write(DeviceHandle& handle, int port, const std::vector<std::uint8_t>& data, std::size_t keep,
                      std::uint32_t* written);

  // The bytes a port keeps, oldest first.
  std::vector<std::uint8_t> written(int port) const;

 private:
  struct Port {
    std::deque<std::uint8_t> kept;
    std::uint64_t dropped = 0;         // since boot
    std::uint64_t dropped_unsaid = 0;  // since the journal last said so
  };
  std::map<int, Port> ports_;
};

}  // namespace devsim::server::devices
