#include <ce/device.h>

#include <string_view>

#include <ce/wstr.h>

#include "device/service_call.h"
#include "protocol/device_kinds.h"

DWORD SetSystemPowerState(LPCWSTR state_name, DWORD state_flags, DWORD options) {
  std::u16string_view name = state_name ? std::u16string_view(state_name, wcslen(state_name)) : std::u16string_view{};
  return ce::device::CallService(devsim::kind::kSetPowerState,
                                 devsim::wire::Writer().Str16(name).U32(state_flags).U32(options), nullptr,
                                 ERROR_NOT_SUPPORTED);
}
