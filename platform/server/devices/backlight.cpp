/*
 * Keeps the backlight's level and on/off state and answers the control codes that change or read
 * them. Each open gets its own handle, but they lead to the same Backlight, so programs share its
 * state. Steps change only the number; the screen light is told of on and off.
 */
#include "devices/backlight.h"

#include <ce/base.h>

#include <algorithm>
#include <string>


namespace devsim::server::devices {
namespace {

constexpr std::uint32_t kStepUp = 1;
constexpr std::uint32_t kStepDown = 2;
constexpr std::uint32_t kOff = 3;
constexpr std::uint32_t kGetLevel = 5;
constexpr std::uint32_t kOn = 6;

// The level as the little-endian number of `bytes` bytes (2 or 4).
std::vector<std::uint8_t> LevelBytes(int level, std::size_t bytes) {
  // Two bytes carry any level, as the maximum is at most 0xFFFF: 300 gives 2C 01, or 2C 01 00 00
  // for four.
  std::vector<std::uint8_t> out(bytes, 0);
  out[0] = static_cast<std::uint8_t>(level & 0xFF);
  out[1] = static_cast<std::uint8_t>((level >> 8) & 0xFF);
  return out;
}

}  // namespace

Backlight::Backlight(ScreenLight& light, const ServicesSettings& settings) : light_(light) {
  // The maximum comes first, as it bounds the other two: max 40, step 60 and level 50 give step 40
  // and level 40.
  max_ = static_cast<int>(std::clamp<long>(settings.GetInt("backlight", "max", 100), 1, 0xFFFF));
  step_ = static_cast<int>(std::clamp<long>(settings.GetInt("backlight", "step", 10), 1, max_));
  level_ = static_cast<int>(std::clamp<long>(settings.GetInt("backlight", "level", 50), 0, max_));
  light_.SetBacklight(true);
}

std::unique_ptr<DeviceHandle> Backlight::Open(Journal& journal) {
  return std::make_unique<ControlHandle<Backlight>>(journal, "BAK1", *this);
}

IoReply Backlight::Control(DeviceHandle& handle, const IoRequest& request) {
  IoReply reply;
  const std::string code = "IOCTL " + std::to_string(request.code);
  const int before = level_;
  switch (request.code) {
    case kStepUp:
      // Cut short at the end of the range: with step 30 and max 100, level 90 goes to 100, and a
      // step down then gives 70.
      level_ = std::min(level_ + step_, max_);
      handle.Log(code + " step up: level " + std::to_string(before) + " -> " + std::to_string(level_));
      break;
    case kStepDown:
      level_ = std::max(level_ - step_, 0);
      handle.Log(code + " step down: level " + std::to_string(before) + " -> " + std::to_string(level_));
      break;
    case kOff:
      // The level is kept while off, and steps still move it.
      on_ = false;
      light_.SetBacklight(false);
      handle.Log(code + " off: level " + std::to_string(level_) + ", screen dark");
      break;
    case kOn:
      on_ = true;
      light_.SetBacklight(true);
      handle.Log(code + " on: level " + std::to_string(level_) + ", screen lit");
      break;
    case kGetLevel:
      // The callers hand a 16-bit variable; an output buffer gets the level when there is room,
      // as a 32-bit number when it holds one.
      if (request.has_output && request.output_size >= 2) {
        reply.out = LevelBytes(level_, request.output_size >= 4 ? 4 : 2);
        reply.returned = static_cast<std::uint32_t>(reply.out.size());
        handle.Log(code + " read level: " + std::to_string(level_) + " (output buffer)");
      } else if (request.has_input) {
        // Also reached when the output buffer has under 2 bytes; `returned` stays 0 here.
        reply.in_back = LevelBytes(level_, 2);
        handle.Log(code + " read level: " + std::to_string(level_) + " (input buffer)");
      } else {
        reply.status = ERROR_INVALID_PARAMETER;
        handle.Log(code + " read level refused: no buffer");
      }
      break;
    default:
      // The qualified call bypasses ControlHandle's override, which would lead straight back here.
      return handle.DeviceHandle::IoControl(request);
  }
  return reply;
}

}  // namespace devsim::server::devices
