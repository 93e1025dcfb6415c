// What a program holds open in a simulated driver: one object per open, kept by the server
// under the device id the program was given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/journal.h"
#include "protocol/devices.h"

namespace devsim::server::devices {

// A control call as the program made it.
using IoRequest = protocol::DeviceIoControl;

struct IoReply {
  std::uint32_t status = 0;
  std::vector<std::uint8_t> out;
  std::uint32_t returned = 0;
  std::vector<std::uint8_t> in_back;  // written back into the caller's input buffer
};

class DeviceHandle {
 public:
  // source: the journal source of the driver's lines ("CHT1", "COM4", "StoreMgr\DSK1").
  DeviceHandle(Journal& journal, std::string source) : journal_(journal), source_(std::move(source)) {}
  virtual ~DeviceHandle() = default;

  // Each call writes its journal line; the defaults refuse and say so.
  virtual IoReply IoControl(const IoRequest& request);
  // Returns 0 or an error code; *written receives the bytes taken.
  virtual std::uint32_t Write(const std::vector<std::uint8_t>& data, std::uint32_t* written);

  const std::string& source() const { return source_; }
  Journal& journal() { return journal_; }
  void Log(std::string_view text) { journal_.Write(source_, text); }

 private:
  Journal& journal_;
  std::string source_;
};

// An open of a driver that answers the control codes itself, through
// Driver::Control(DeviceHandle&, const IoRequest&).
template <class Driver>
class ControlHandle : public DeviceHandle {
 public:
  ControlHandle(Journal& journal, std::string source, Driver& driver)
      : DeviceHandle(journal, std::move(source)), driver_(driver) {}
  IoReply IoControl(const IoRequest& request) override { return driver_.Control(*this, request); }

 private:
  Driver& driver_;
};

}  // namespace devsim::server::devices
