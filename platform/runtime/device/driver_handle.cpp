/*
 * Carries a program's driver handle to the device server: opening by name gets a device id, which
 * AddDriver wraps in a handle, and writes and the close then name the driver by that id.
 */
#include "device/driver_handle.h"

#include <memory>
#include <string_view>

#include <ce/wstr.h>

#include "link/request.h"
#include "protocol/devices.h"

namespace ce::device {

namespace protocol = devsim::protocol;

// On failure *done is left alone. A count above the size asked for is taken as 0, so 12 for a size
// of 10 gives 0.
BOOL DriverHandle::Write(const void* data, DWORD size, DWORD* done) {
  const auto* bytes = static_cast<const BYTE*>(data);
  protocol::DeviceWrite::Reply reply;
  if (!link::Ask(protocol::DeviceWrite{id_, std::vector<std::uint8_t>(bytes, bytes + size)}, &reply,
                 ERROR_INVALID_HANDLE)) {
    return FALSE;
  }
  *done = reply.written > size ? 0 : reply.written;
  return TRUE;
}

BOOL DriverHandle::Close() {
  // The server lets go of the driver whatever it answers; the handle goes in any case.
  CloseDriver(id_);
  return TRUE;
}

void CloseDriver(std::uint32_t id) { link::Call(protocol::DeviceClose{id}, nullptr, ERROR_INVALID_HANDLE); }

HANDLE OpenDriver(LPCWSTR name, DWORD access) {
  protocol::DeviceReply opened;
  if (!link::Ask(protocol::DeviceOpen{std::u16string(name, wcslen(name)), access}, &opened, ERROR_FILE_NOT_FOUND)) {
    return INVALID_HANDLE_VALUE;
  }
  HANDLE handle = AddDriver(opened.device);
  // Only success clears the error; AddDriver's own must reach the caller.
  if (handle != INVALID_HANDLE_VALUE) SetLastError(NO_ERROR);
  return handle;
}

HANDLE AddDriver(std::uint32_t id) {
  HANDLE handle = kernel::AddHandle(std::make_unique<DriverHandle>(id));
  if (!handle) {
    // Without a handle nobody could close this id later. The error is set after the close, so the
    // close cannot replace it.
    CloseDriver(id);
    SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

DriverHandle* LookupDriver(HANDLE handle) { return kernel::LookupHandleAs<DriverHandle>(handle); }

}  // namespace ce::device
