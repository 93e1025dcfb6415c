#include <ce/device.h>

#include "device/service_call.h"
#include "protocol/device_kinds.h"

BOOL TouchCalibrate() {
  // The reply comes when the calibration screen is done with; the program waits as on the
  // device, handling nothing meanwhile.
  DWORD error = ce::device::CallService(devsim::kind::kTouchCalibrate, devsim::wire::Writer{}, nullptr,
                                        ERROR_NOT_SUPPORTED);
  if (error) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}
