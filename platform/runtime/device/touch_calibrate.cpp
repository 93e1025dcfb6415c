#include <ce/device.h>

#include "link/request.h"
#include "protocol/devices.h"

BOOL TouchCalibrate() {
  // The reply comes when the calibration screen is done with; the program waits as on the
  // device, handling nothing meanwhile.
  return ce::link::Ask(devsim::protocol::TouchCalibrate{}, nullptr, ERROR_NOT_SUPPORTED) ? TRUE : FALSE;
}
