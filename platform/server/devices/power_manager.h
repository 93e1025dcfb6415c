// The power manager: SetSystemPowerState with the suspend state darkens the screen until the
// next input (pen or key), which resumes the device and goes no further.
#pragma once

#include <cstdint>
#include <string>

#include "core/journal.h"
#include "devices/screen_light.h"

namespace devsim::server::devices {

class PowerManager {
 public:
  PowerManager(Journal& journal, ScreenLight& light, std::string root)
      : journal_(journal), light_(light), root_(std::move(root)) {}

  // Returns 0 or an error code.
  std::uint32_t SetState(const std::u16string& name, std::uint32_t flags, std::uint32_t options);
  // An input arrived: TRUE when it woke the device (and is spent on that).
  bool WakeOn(const std::string& input);

  bool suspended() const { return suspended_; }

 private:
  Journal& journal_;
  ScreenLight& light_;
  std::string root_;
  bool suspended_ = false;
};

}  // namespace devsim::server::devices
