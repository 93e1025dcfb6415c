#include <ce/device.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "device/driver_handle.h"
#include "link/request.h"
#include "protocol/devices.h"

BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer,
                     DWORD out_size, LPDWORD bytes_returned, LPOVERLAPPED) {
  if (bytes_returned) *bytes_returned = 0;
  ce::device::DriverHandle* driver = ce::device::LookupDriver(device);
  if (!driver) return FALSE;
  if ((!in_buffer && in_size) || (!out_buffer && out_size)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  devsim::protocol::DeviceIoControl request{driver->id(), code, in_buffer != nullptr, {}, out_buffer != nullptr,
                                             out_buffer ? out_size : 0};
  if (in_buffer) request.input.assign(static_cast<const BYTE*>(in_buffer), static_cast<const BYTE*>(in_buffer) + in_size);
  devsim::protocol::DeviceIoControl::Reply reply;
  // A refusal carries the reply too: what the driver gave back stays the caller's.
  DWORD error = ce::link::Call(request, &reply, ERROR_INVALID_HANDLE);
  const std::vector<std::uint8_t>& out = reply.output;
  if (out_buffer && !out.empty()) std::memcpy(out_buffer, out.data(), std::min<std::size_t>(out.size(), out_size));
  // An answer through the input buffer is the driver's own contract with its callers: the
  // backlight writes its 16-bit level there even when the input size says 0.
  std::size_t back = std::min(reply.input_back.size(), std::max<std::size_t>(in_size, sizeof(WORD)));
  if (in_buffer && back) std::memcpy(in_buffer, reply.input_back.data(), back);
  const DWORD returned = reply.returned;
  if (error) {
    SetLastError(error);
    return FALSE;
  }
  if (bytes_returned) *bytes_returned = std::min<DWORD>(returned, out_size);
  return TRUE;
}
