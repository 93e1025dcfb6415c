/*
 * Takes what programs write to a serial port and keeps a bounded tail of it. A handle holds only
 * its port number and the settings root; its Write reads the settings and passes the bytes to
 * SerialPorts, which owns the buffers. Handles on the same port therefore share one buffer, which
 * outlives them, and must not outlive the SerialPorts they refer to.
 */
#include "devices/serial_ports.h"

#include <ce/base.h>

#include <algorithm>

#include "devices/journal_text.h"

namespace devsim::server::devices {
namespace {

class SerialHandle : public DeviceHandle {
 public:
  SerialHandle(Journal& journal, SerialPorts& ports, int port, std::string root)
      : DeviceHandle(journal, "COM" + std::to_string(port)), ports_(ports), port_(port), root_(std::move(root)) {}
  std::uint32_t Write(const std::vector<std::uint8_t>& data, std::uint32_t* written) override {
    const ServicesSettings settings = ServicesSettings::Load(root_);
    if (settings.Is("serial", "write", "fail")) {
      Log("write of " + HexBytes(data) + " failed by setting");
      *written = 0;
      return ERROR_GEN_FAILURE;
    }
    // A negative setting falls back to the default, while 0 is taken as it stands and keeps
    // nothing.
    const long keep = settings.GetInt("serial", "keep", static_cast<long>(SerialPorts::kDefaultKeep));
    return ports_.Write(*this, port_, data, keep < 0 ? SerialPorts::kDefaultKeep : static_cast<std::size_t>(keep),
                        written);
  }

 private:
  SerialPorts& ports_;
  int port_;
  std::string root_;
};

}  // namespace

int SerialPorts::PortOf(const std::string& upper_name) {
  // "COM3:" gives 3; "COM10:" has six characters and gives 0, as does "COM0:".
  if (upper_name.size() != 5 || upper_name.compare(0, 3, "COM") != 0 || upper_name[4] != ':') return 0;
  const char digit = upper_name[3];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

std::unique_ptr<DeviceHandle> SerialPorts::Open(Journal& journal, int port, const std::string& root) {
  return std::make_unique<SerialHandle>(journal, *this, port, root);
}

std::uint32_t SerialPorts::Write(DeviceHandle& handle, int port, const std::vector<std::uint8_t>& data,
                                 std::size_t keep, std::uint32_t* written) {
  Port& p = ports_[port];
  p.kept.insert(p.kept.end(), data.begin(), data.end());
  *written = static_cast<std::uint32_t>(data.size());
  handle.Log(data.empty() ? std::string("wrote nothing") : "wrote " + HexBytes(data));
  // With keep 4, three bytes held and three more written, the size is 6 and the two oldest go.
  if (p.kept.size() > keep) {
    const std::size_t drop = p.kept.size() - keep;
    p.kept.erase(p.kept.begin(), p.kept.begin() + static_cast<std::ptrdiff_t>(drop));
    // Said when dropping starts, then once for every further `keep` bytes, not at each write.
    const bool say = p.dropped == 0 || p.dropped_unsaid + drop >= std::max<std::size_t>(keep, 1);
    p.dropped += drop;
    p.dropped_unsaid += drop;
    // With keep 100 and a full buffer, writes of 40 bytes report the first drop, stay silent at 40
    // and 80 unsaid, and report again at 120, giving the total of 160.
    if (say) {
      handle.Log("dropped " + std::to_string(p.dropped) + " bytes so far, keeping the last " + std::to_string(keep));
      p.dropped_unsaid = 0;
    }
  }
  return ERROR_SUCCESS;
}

std::vector<std::uint8_t> SerialPorts::written(int port) const {
  auto it = ports_.find(port);
  if (it == ports_.end()) return {};
  return std::vector<std::uint8_t>(it->second.kept.begin(), it->second.kept.end());
}

}  // namespace devsim::server::devices
