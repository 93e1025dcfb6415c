#include "device/driver_handle.h"

#include <memory>
#include <string_view>

#include <ce/wstr.h>

#include "device/service_call.h"
#include "protocol/device_kinds.h"

namespace ce::device {

using devsim::wire::Packet;
using devsim::wire::Reader;
using devsim::wire::Writer;

BOOL DriverHandle::Write(const void* data, DWORD size, DWORD* done) {
  Packet reply;
  DWORD error = CallService(devsim::kind::kDeviceWrite, Writer().U32(id_).Bytes(data, size), &reply,
                            ERROR_INVALID_HANDLE);
  if (error) {
    SetLastError(error);
    return FALSE;
  }
  Reader r(reply);
  DWORD written = r.U32();
  *done = r.failed() || written > size ? 0 : written;
  return TRUE;
}

BOOL DriverHandle::Close() {
  // The server lets go of the driver whatever it answers; the handle goes in any case.
  CallService(devsim::kind::kDeviceClose, Writer().U32(id_), nullptr, ERROR_INVALID_HANDLE);
  return TRUE;
}

HANDLE OpenDriver(LPCWSTR name, DWORD access) {
  Packet reply;
  std::u16string_view text(name, wcslen(name));
  DWORD error = CallService(devsim::kind::kDeviceOpen, Writer().Str16(text).U32(access), &reply,
                            ERROR_FILE_NOT_FOUND);
  Reader r(reply);
  std::uint32_t id = r.U32();
  if (!error && r.failed()) error = ERROR_GEN_FAILURE;
  if (error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE handle = kernel::AddHandle(std::make_unique<DriverHandle>(id));
  if (!handle) {
    CallService(devsim::kind::kDeviceClose, Writer().U32(id), nullptr, 0);
    SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    return INVALID_HANDLE_VALUE;
  }
  SetLastError(NO_ERROR);
  return handle;
}

DriverHandle* LookupDriver(HANDLE handle) { return kernel::LookupHandleAs<DriverHandle>(handle); }

}  // namespace ce::device
