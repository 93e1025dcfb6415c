// What the forked program side reports: outcomes written as short text, so that a test
// compares them with its expectations in one place.
#pragma once

#include <ce/device.h>

#include <string>

#include "testing/server_fixture.h"

namespace devsim::server::devices::testing {

using server::testing::Outcome;

// "open" for a handle, or "no open 2" with the last error.
inline std::string Opened(HANDLE h) {
  return h != INVALID_HANDLE_VALUE ? "open" : "no open " + std::to_string(GetLastError());
}

inline HANDLE OpenDevice(const WCHAR* name, DWORD access = GENERIC_READ) {
  return CreateFileW(name, access, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

// One command in its own open and close, as the programs send them.
inline std::string Command(const WCHAR* name, DWORD code) {
  HANDLE h = OpenDevice(name);
  if (h == INVALID_HANDLE_VALUE) return Opened(h);
  std::string outcome = Outcome(DeviceIoControl(h, code, nullptr, 0, nullptr, 0, nullptr, nullptr));
  CloseHandle(h);
  return outcome;
}

}  // namespace devsim::server::devices::testing
