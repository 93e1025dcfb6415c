/*
 * Puts an input event into words; DevicesArea hands the text to the power side as what woke a
 * suspended device.
 */
#include "devices/device_input.h"

#include <cstdio>

namespace devsim::server::devices {

std::string Describe(const DeviceInput& input) {
  // The longest text, a pen event with two 11-character coordinates, takes 38 bytes with its
  // terminator.
  char text[48];
  switch (input.kind) {
    case InputKind::kPenDown:
    case InputKind::kPenMove:
    case InputKind::kPenUp: {
      const char* what = input.kind == InputKind::kPenDown ? "down" : input.kind == InputKind::kPenUp ? "up" : "move";
      std::snprintf(text, sizeof text, "pen %s at (%d,%d)", what, input.x, input.y);
      break;
    }
    case InputKind::kKeyDown:
    case InputKind::kKeyUp:
      std::snprintf(text, sizeof text, "key %s 0x%02X", input.kind == InputKind::kKeyDown ? "down" : "up", input.vk);
      break;
  }
  return text;
}

}  // namespace devsim::server::devices
