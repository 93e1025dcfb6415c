#include <ce/device.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "device/driver_handle.h"
#include "device/service_call.h"
#include "protocol/device_kinds.h"

BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer,
                     DWORD out_size, LPDWORD bytes_returned, LPOVERLAPPED) {
  if (bytes_returned) *bytes_returned = 0;
  ce::device::DriverHandle* driver = ce::device::LookupDriver(device);
  if (!driver) return FALSE;
  if ((!in_buffer && in_size) || (!out_buffer && out_size)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  devsim::wire::Writer request;
  request.U32(driver->id()).U32(code);
  request.U8(in_buffer ? 1 : 0).Bytes(in_buffer, in_buffer ? in_size : 0);
  request.U8(out_buffer ? 1 : 0).U32(out_buffer ? out_size : 0);
  devsim::wire::Packet reply;
  DWORD error = ce::device::CallService(devsim::kind::kDeviceIoControl, request, &reply, ERROR_INVALID_HANDLE);
  devsim::wire::Reader r(reply);
  std::vector<std::uint8_t> out = r.Bytes();
  DWORD returned = r.U32();
  std::vector<std::uint8_t> in_back = r.Bytes();
  if (!error && r.failed()) error = ERROR_GEN_FAILURE;
  if (!r.failed()) {
    if (out_buffer && !out.empty()) std::memcpy(out_buffer, out.data(), std::min<std::size_t>(out.size(), out_size));
    // An answer through the input buffer is the driver's own contract with its callers: the
    // backlight writes its 16-bit level there even when the input size says 0.
    std::size_t back = std::min(in_back.size(), std::max<std::size_t>(in_size, sizeof(WORD)));
    if (in_buffer && back) std::memcpy(in_buffer, in_back.data(), back);
  }
  if (error) {
    SetLastError(error);
    return FALSE;
  }
  if (bytes_returned) *bytes_returned = std::min<DWORD>(returned, out_size);
  return TRUE;
}
