// TouchCalibrate: the [touch] "calibrate" setting picks the answer. "ok" (the default, for
// headless runs) succeeds at once with the ideal data; "cancel" and "fail" refuse; "interactive"
// puts the calibration screen up, takes the taps on its five crosshairs (Esc cancels) and
// answers when the last one is in. On success HKLM "\HARDWARE\DEVICEMAP\TOUCH"
// "CalibrationData" holds the data as REG_SZ: "x,y" of each point in the panel's 10-bit
// readings (0..1023), separated by spaces, with a terminator.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/server.h"
#include "devices/calibration_screen.h"
#include "devices/device_input.h"
#include "protocol/devices.h"
#include "registry/store.h"

namespace devsim::server::devices {

class TouchCalibration {
 public:
  // screen_taken(true) hands the whole screen to the calibration (nobody else draws or gets
  // input), screen_taken(false) gives it back and has every window repainted.
  TouchCalibration(Server& server, registry::Store& registry, std::function<void(bool)> screen_taken)
      : server_(server), registry_(registry), screen_taken_(std::move(screen_taken)) {}

  void OnRequest(Call<protocol::TouchCalibrate>& call);
  // While the screen is up every input is its own: TRUE when it took this one.
  bool TakeInput(const DeviceInput& input);
  void OnClientGone(const Client& client);

  bool active() const { return pending_.has_value(); }
  // The data of a calibration from these taps.
  static std::string DataFor(const std::vector<ScreenPoint>& taps);

 private:
  // Writes the data into the registry; 0 or an error code.
  std::uint32_t Store(const std::string& data);
  void Finish(std::uint32_t status);

  Server& server_;
  registry::Store& registry_;
  std::function<void(bool)> screen_taken_;
  std::optional<Deferred<protocol::TouchCalibrate>> pending_;
  std::vector<ScreenPoint> taps_;
};

}  // namespace devsim::server::devices
