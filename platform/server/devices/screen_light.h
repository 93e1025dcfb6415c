// Whether the screen shows anything: lit unless the backlight is off or the device is
// suspended. Kept in the shared screen header, where the viewer and screencap read it.
#pragma once

#include "core/screen_memory.h"

namespace devsim::server::devices {

class ScreenLight {
 public:
  explicit ScreenLight(ScreenMemory& screen) : screen_(screen) {}
  void SetBacklight(bool on);
  void SetSuspended(bool suspended);
  bool lit() const { return backlight_ && !suspended_; }

 private:
  void Show();
  ScreenMemory& screen_;
  bool backlight_ = true;
  bool suspended_ = false;
};

}  // namespace devsim::server::devices
