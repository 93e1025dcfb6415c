/*
 * Passes a kernel control call to the device server, input and output capacity included, and
 * copies the reply back. Output is copied before the error is looked at, so a failed call can
 * still fill the buffer.
 */
#include <ce/device.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "link/request.h"
#include "protocol/devices.h"

BOOL KernelIoControl(DWORD code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer, DWORD out_size,
                     LPDWORD bytes_returned) {
  if (bytes_returned) *bytes_returned = 0;
  // A null buffer is accepted only with a size of 0.
  if ((!in_buffer && in_size) || (!out_buffer && out_size)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  devsim::protocol::KernelIoControl request{code, {}, out_buffer ? out_size : 0};
  if (in_buffer) request.input.assign(static_cast<const BYTE*>(in_buffer), static_cast<const BYTE*>(in_buffer) + in_size);
  devsim::protocol::KernelIoControl::Reply reply;
  DWORD error = ce::link::Call(request, &reply, ERROR_NOT_SUPPORTED);
  // A refusal may carry output too: the size a short buffer needed.
  const std::vector<std::uint8_t>& out = reply.output;
  if (out_buffer && !out.empty()) std::memcpy(out_buffer, out.data(), std::min<std::size_t>(out.size(), out_size));
  const DWORD returned = reply.returned;
  if (error) {
    SetLastError(error);
    return FALSE;
  }
  // Capped at the buffer: 12 returned for a size of 8 reports 8. After an error the count stays 0.
  if (bytes_returned) *bytes_returned = std::min<DWORD>(returned, out_size);
  return TRUE;
}
