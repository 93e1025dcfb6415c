// A program's handle on a simulated driver: the device id the server gave at the open. Reads
// are refused; writes and device control go to the server, which keeps the driver's state.
#pragma once

#include <ce/base.h>

#include <cstdint>

#include "file/stream.h"

namespace ce::device {

class DriverHandle : public file::Stream {
 public:
  explicit DriverHandle(std::uint32_t id) : id_(id) {}
  std::uint32_t id() const { return id_; }

  BOOL Write(const void* data, DWORD size, DWORD* done) override;
  BOOL Close() override;

 private:
  std::uint32_t id_;
};

// The opener CreateFileW uses for device names.
HANDLE OpenDriver(LPCWSTR name, DWORD access);
// A handle on the driver id the server gave (an open, a partition); when no handle is left,
// the driver is closed again and INVALID_HANDLE_VALUE comes back (ERROR_TOO_MANY_OPEN_FILES).
HANDLE AddDriver(std::uint32_t id);
// Tells the server the program let go of the driver id.
void CloseDriver(std::uint32_t id);

// The driver behind a handle, or nullptr with ERROR_INVALID_HANDLE.
DriverHandle* LookupDriver(HANDLE handle);

}  // namespace ce::device
