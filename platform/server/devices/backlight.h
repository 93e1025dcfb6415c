// The backlight driver "BAK1:": a level from 0 to its maximum, changed in steps, and an on/off
// state that lights or darkens the screen. Control codes: 1 step up, 2 step down, 3 off,
// 5 read the level (16 bits, into the output buffer or, without one, into the input buffer),
// 6 on.
#pragma once

#include <cstdint>
#include <memory>

#include "devices/device_handle.h"
#include "devices/screen_light.h"
#include "base/services_settings.h"

namespace devsim::server::devices {

class Backlight {
 public:
  // The level at boot and the range come from the [backlight] settings.
  Backlight(ScreenLight& light, const ServicesSettings& settings);

  std::unique_ptr<DeviceHandle> Open(Journal& journal);
  IoReply Control(DeviceHandle& handle, const IoRequest& request);

  int level() const { return level_; }
  bool on() const { return on_; }

 private:
  ScreenLight& light_;
  int level_;
  int max_;
  int step_;
  bool on_ = true;
};

}  // namespace devsim::server::devices
