// The simulated drivers and platform services of the server: the open driver handles of each
// program, and the requests of protocol/devices.h. Each service keeps its state here and
// writes one journal line per call; <root>/.devsim/services.ini chooses its failures.
#pragma once

#include <cstdint>
#include <functional>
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
#include "protocol/devices.h"
#include "registry/store.h"

namespace devsim::server::devices {

class DevicesArea : public Area {
 public:
  // hold_screen(true) takes the whole screen from the windows for the calibration (nobody else
  // draws), hold_screen(false) gives it back and has every window repainted.
  DevicesArea(Server& server, registry::Store& registry, std::function<void(bool)> hold_screen);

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

  void OnOpen(Call<protocol::DeviceOpen>& call);
  void OnClose(Call<protocol::DeviceClose>& call);
  void OnIoControl(Call<protocol::DeviceIoControl>& call);
  void OnWrite(Call<protocol::DeviceWrite>& call);
  void OnOpenPartition(Call<protocol::StoreOpenPartition>& call);
  void OnDismount(Call<protocol::StoreDismountPartition>& call);
  void OnMount(Call<protocol::StoreMountPartition>& call);
  void OnFormat(Call<protocol::StoreFormatPartition>& call);
  void OnKernelIoControl(Call<protocol::KernelIoControl>& call);
  void OnSetVolume(Call<protocol::WaveOutSetVolume>& call);
  void OnGetVolume(Call<protocol::WaveOutGetVolume>& call);
  void OnSoundReload(Call<protocol::SoundSettingsReload>& call);
  void OnPowerState(Call<protocol::SetPowerState>& call);
  void OnTouchCalibrate(Call<protocol::TouchCalibrate>& call) { touch_.OnRequest(call); }

  // Opens the driver behind a device name; 0 or an error code, with the reason in *why.
  std::uint32_t OpenDriver(const std::string& upper_name, std::unique_ptr<DeviceHandle>* handle, std::string* why);
  // The client's handle of that id; nullptr, with the request refused (ERROR_INVALID_HANDLE),
  // when it holds none (or, with a kind given, none of that kind).
  DeviceHandle* Lookup(ServedCall& call, std::uint32_t id, bool (*of_kind)(const DeviceHandle&) = nullptr);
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

}  // namespace devsim::server::devices
