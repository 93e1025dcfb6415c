// One input event as the services see it before the window area routes it: the calibration
// screen and a suspended device take input for themselves.
#pragma once

#include <cstdint>
#include <string>

namespace devsim::server::devices {

enum class InputKind { kPenDown, kPenMove, kPenUp, kKeyDown, kKeyUp };

struct DeviceInput {
  InputKind kind = InputKind::kPenDown;
  int x = 0;  // screen coordinates, for the pen
  int y = 0;
  std::uint32_t vk = 0;  // virtual key, for keys
};

// "pen down at (12,34)", "key up 0x1B"
std::string Describe(const DeviceInput& input);

}  // namespace devsim::server::devices
