// The simulated drivers and platform services of the server: the open driver handles of each
// program, and the requests of protocol/device_kinds.h. Each service keeps its state here and
// writes one journal line per call; <root>/.devsim/services.ini chooses its failures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/server.h"
#include "devices/backlight.h"
#include "devices/cht_driver.h"
#include "devices/device_handle.h"
#include "devices/device_id.h"
#include "devices/device_input.h"
#include "devices/power_manager.h"
#include "devices/screen_light.h"
#include "devices/serial_ports.h"
#include "devices/storage_manager.h"
#include "devices/touch_calibration.h"
#include "devices/wave_out.h"

namespace devsim::server::devices {

class DevicesArea : public Module {
 public:
  explicit DevicesArea(Server& server);
  ~DevicesArea() override;

  void OnClientGone(const Client& client) override;

  // Input before the window area routes it: TRUE when a service took it (the calibration
  // screen, or the wake-up of a suspended device with the rest of that press).
  bool TakeInput(const DeviceInput& input);

  Backlight& backlight() { return backlight_; }
  ChtDriver& cht() { return cht_; }
  SerialPorts& serial() { return serial_; }
  StorageManager& storage() { return storage_; }
  WaveOut& wave_out() { return wave_out_; }
  PowerManager& power() { return power_; }
  TouchCalibration& touch() { return touch_; }
  std::size_t open_handles() const { return open_.size(); }

 private:
  struct OpenHandle {
    std::uint32_t client = 0;
    std::unique_ptr<DeviceHandle> handle;
  };

  void RegisterHandlers();
  void OnOpen(Client& c, const wire::Packet& p);
  void OnClose(Client& c, const wire::Packet& p);
  void OnIoControl(Client& c, const wire::Packet& p);
  void OnWrite(Client& c, const wire::Packet& p);
  void OnOpenPartition(Client& c, const wire::Packet& p);
  void OnPartitionCall(Client& c, const wire::Packet& p);
  void OnKernelIoControl(Client& c, const wire::Packet& p);
  void OnSetVolume(Client& c, const wire::Packet& p);
  void OnGetVolume(Client& c, const wire::Packet& p);
  void OnSoundReload(Client& c, const wire::Packet& p);
  void OnPowerState(Client& c, const wire::Packet& p);

  // Opens the driver behind a device name; 0 or an error code, with the reason in *why.
  std::uint32_t OpenDriver(const std::string& upper_name, std::unique_ptr<DeviceHandle>* handle, std::string* why);
  DeviceHandle* Find(const Client& client, std::uint32_t id);
  std::uint32_t Add(const Client& client, std::unique_ptr<DeviceHandle> handle);

  Server& server_;
  ScreenLight light_;
  Backlight backlight_;
  ChtDriver cht_;
  SerialPorts serial_;
  StorageManager storage_;
  DeviceIdService device_id_;
  WaveOut wave_out_;
  PowerManager power_;
  TouchCalibration touch_;

  std::map<std::uint32_t, OpenHandle> open_;
  std::uint32_t next_id_ = 1;
  // After a wake-up, the rest of the press that woke the device is not passed on.
  bool swallow_pen_ = false;
  std::optional<std::uint32_t> swallow_key_;
};

// Adds the devices area to a server (one line in areas.cpp) and returns it.
DevicesArea& RegisterDevices(Server& server);

}  // namespace devsim::server::devices
