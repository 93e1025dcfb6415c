#include <ce/device.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "device/service_call.h"
#include "protocol/device_kinds.h"

BOOL KernelIoControl(DWORD code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer, DWORD out_size,
                     LPDWORD bytes_returned) {
  if (bytes_returned) *bytes_returned = 0;
  if ((!in_buffer && in_size) || (!out_buffer && out_size)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  devsim::wire::Writer request;
  request.U32(code).Bytes(in_buffer, in_buffer ? in_size : 0).U32(out_buffer ? out_size : 0);
  devsim::wire::Packet reply;
  DWORD error = ce::device::CallService(devsim::kind::kKernelIoControl, request, &reply, ERROR_NOT_SUPPORTED);
  devsim::wire::Reader r(reply);
  std::vector<std::uint8_t> out = r.Bytes();
  DWORD returned = r.U32();
  if (!error && r.failed()) error = ERROR_GEN_FAILURE;
  // A refusal may carry output too: the size a short buffer needed.
  if (!r.failed() && out_buffer && !out.empty()) {
    std::memcpy(out_buffer, out.data(), std::min<std::size_t>(out.size(), out_size));
  }
  if (error) {
    SetLastError(error);
    return FALSE;
  }
  if (bytes_returned) *bytes_returned = std::min<DWORD>(returned, out_size);
  return TRUE;
}
