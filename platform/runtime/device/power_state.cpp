/*
 * Sends the power state request to the device server and returns the call's status directly; a
 * null name travels as an empty string.
 */
#include <ce/device.h>

#include <string_view>

#include <ce/wstr.h>

#include "link/request.h"
#include "protocol/devices.h"

DWORD SetSystemPowerState(LPCWSTR state_name, DWORD state_flags, DWORD options) {
  std::u16string name = state_name ? std::u16string(state_name, wcslen(state_name)) : std::u16string{};
  return ce::link::Call(devsim::protocol::SetPowerState{std::move(name), state_flags, options}, nullptr,
                        ERROR_NOT_SUPPORTED);
}
