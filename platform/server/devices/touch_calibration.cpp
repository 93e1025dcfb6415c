/*
 * Answers TouchCalibrate requests, either at once as the settings say or after a user has tapped a
 * series of crosshairs. While a user calibrates, pending_ holds the unanswered request: it makes
 * OnRequest refuse a second one and TakeInput claim the input. The last tap turns the collected
 * points into readings, which go to the registry, and Finish then gives back the screen and sends
 * the reply. If the program goes away first, the run is dropped without a reply.
 */
#include "devices/touch_calibration.h"

#include <ce/base.h>

#include "base/services_settings.h"
#include "protocol/screen_layout.h"

namespace devsim::server::devices {
namespace {

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kVkEscape = 0x1B;
constexpr int kReadingRange = 1024;

// Clamping first keeps the result between 0 and 1023, and the division rounds down: pixel 100 of
// 800 gives 128.
int Reading(int pixel, int extent) {
  if (pixel < 0) pixel = 0;
  if (pixel >= extent) pixel = extent - 1;
  return pixel * kReadingRange / extent;
}

}  // namespace

std::string TouchCalibration::DataFor(const std::vector<ScreenPoint>& taps) {
  std::string data;
  for (const ScreenPoint& p : taps) {
    if (!data.empty()) data += ' ';
    data += std::to_string(Reading(p.x, screen::kWidth)) + "," + std::to_string(Reading(p.y, screen::kHeight));
  }
  return data;
}

std::uint32_t TouchCalibration::Store(const std::string& data) {
  registry::Value value;
  value.type = kRegSz;
  for (char c : data) {
    value.data.push_back(static_cast<std::uint8_t>(c));
    value.data.push_back(0);
  }
  value.data.push_back(0);
  value.data.push_back(0);
  if (!registry_.Set(registry::kLocalMachine, u"\\HARDWARE\\DEVICEMAP\\TOUCH", u"CalibrationData", std::move(value))) {
    server_.journal().Write("touch", "cannot store CalibrationData");
    return ERROR_GEN_FAILURE;
  }
  server_.journal().Write("touch", "calibrated: CalibrationData \"" + data + "\"");
  return ERROR_SUCCESS;
}

// The settings are loaded anew for each request, so a change applies to the next one. Any value
// other than the three tested here, or none, stores the readings of the crosshairs' own positions
// and succeeds.
void TouchCalibration::OnRequest(Call<protocol::TouchCalibrate>& call) {
  if (pending_) {
    server_.journal().Write("touch", "calibrate refused: a calibration is running");
    return call.Refuse(ERROR_BUSY);
  }
  const ServicesSettings settings = ServicesSettings::Load(server_.root());
  if (settings.Is("touch", "calibrate", "interactive")) {
    pending_ = call.Defer();
    taps_.clear();
    screen_taken_(true);
    DrawCalibrationScreen(server_.screen().pixels(), kCalibrationTargets[0]);
    server_.screen().Touch();
    server_.journal().Write("touch", "calibration screen up: tap the crosshairs, Esc cancels");
    return;
  }
  const bool cancel = settings.Is("touch", "calibrate", "cancel");
  if (cancel || settings.Is("touch", "calibrate", "fail")) {
    server_.journal().Write("touch", std::string("calibrate: ") + (cancel ? "cancelled" : "failed") + " by setting");
    return call.Refuse(cancel ? ERROR_CANCELLED : ERROR_GEN_FAILURE);
  }
  std::vector<ScreenPoint> ideal(std::begin(kCalibrationTargets), std::end(kCalibrationTargets));
  call.Reply({}, Store(DataFor(ideal)));
}

// While a request is pending all input counts as taken, moves and other keys included, so nothing
// reaches the windows under the calibration screen. A point is recorded when the pen lifts, where
// it lifts.
bool TouchCalibration::TakeInput(const DeviceInput& input) {
  if (!pending_) return false;
  if (input.kind == InputKind::kKeyDown && input.vk == kVkEscape) {
    server_.journal().Write("touch", "calibration cancelled by the user");
    Finish(ERROR_CANCELLED);
  } else if (input.kind == InputKind::kPenUp) {
    taps_.push_back({input.x, input.y});
    const std::size_t n = taps_.size();
    server_.journal().Write("touch", "point " + std::to_string(n) + " tapped at (" + std::to_string(input.x) + "," +
                                         std::to_string(input.y) + ")");
    if (n == kCalibrationPoints) {
      Finish(Store(DataFor(taps_)));
    } else {
      DrawCalibrationScreen(server_.screen().pixels(), kCalibrationTargets[n]);
      server_.screen().Touch();
    }
  }
  return true;
}

void TouchCalibration::OnClientGone(const Client& client) {
  if (!pending_ || pending_->client != client.id) return;
  pending_.reset();
  screen_taken_(false);
  server_.journal().Write("touch", "calibration abandoned: its program is gone");
}

// The request is copied because the reply needs it after pending_ is cleared. The screen is
// released before the reply, so the program does not run on while it is still taken.
void TouchCalibration::Finish(std::uint32_t status) {
  Deferred<protocol::TouchCalibrate> pending = *pending_;
  pending_.reset();
  screen_taken_(false);
  server_.Reply(pending, {}, status);
}

}  // namespace devsim::server::devices
