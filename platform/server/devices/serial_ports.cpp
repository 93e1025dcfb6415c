#include "devices/serial_ports.h"

#include <ce/base.h>

#include "devices/journal_text.h"

namespace devsim::server::devices {
namespace {

class SerialHandle : public DeviceHandle {
 public:
  SerialHandle(Journal& journal, SerialPorts& ports, int port, std::string root)
      : DeviceHandle(journal, "COM" + std::to_string(port)), ports_(ports), port_(port), root_(std::move(root)) {}
  std::uint32_t Write(const std::vector<std::uint8_t>& data, std::uint32_t* written) override {
    if (ServicesSettings::Load(root_).Is("serial", "write", "fail")) {
      Log("write of " + HexBytes(data) + " failed by setting");
      *written = 0;
      return ERROR_GEN_FAILURE;
    }
    return ports_.Write(*this, port_, data, written);
  }

 private:
  SerialPorts& ports_;
  int port_;
  std::string root_;
};

}  // namespace

int SerialPorts::PortOf(const std::string& upper_name) {
  if (upper_name.size() != 5 || upper_name.compare(0, 3, "COM") != 0 || upper_name[4] != ':') return 0;
  const char digit = upper_name[3];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

std::unique_ptr<DeviceHandle> SerialPorts::Open(Journal& journal, int port, const std::string& root) {
  return std::make_unique<SerialHandle>(journal, *this, port, root);
}

std::uint32_t SerialPorts::Write(DeviceHandle& handle, int port, const std::vector<std::uint8_t>& data,
                                 std::uint32_t* written) {
  auto& kept = written_[port];
  kept.insert(kept.end(), data.begin(), data.end());
  *written = static_cast<std::uint32_t>(data.size());
  handle.Log(data.empty() ? std::string("wrote nothing") : "wrote " + HexBytes(data));
  return ERROR_SUCCESS;
}

const std::vector<std::uint8_t>& SerialPorts::written(int port) const {
  static const std::vector<std::uint8_t> kNone;
  auto it = written_.find(port);
  return it == written_.end() ? kNone : it->second;
}

}  // namespace devsim::server::devices
