/*
 * Moves the device between awake and suspended: SetState checks a request, then sets the flag and
 * darkens the screen through the shared light, and WakeOn undoes both. SetState journals refusals
 * and failures too, while WakeOn writes only when it ends a suspend.
 */
#include "devices/power_manager.h"

#include <ce/base.h>

#include "devices/journal_text.h"
#include "base/services_settings.h"

namespace devsim::server::devices {
namespace {
constexpr std::uint32_t kStateSuspend = 0x00200000;
}

std::uint32_t PowerManager::SetState(const std::u16string& name, std::uint32_t flags, std::uint32_t options) {
  std::string call = "set state " + Hex32(flags) + ", options " + Hex32(options);
  if (!name.empty()) call += ", name \"" + Printable(name) + "\"";
  // The flags must equal the suspend value exactly: one extra bit is refused, and so is any name.
  if (!name.empty() || flags != kStateSuspend) {
    journal_.Write("power", call + " refused: only the suspend state is supported");
    return ERROR_NOT_SUPPORTED;
  }
  if (ServicesSettings::Load(root_).Is("power", "suspend", "fail")) {
    journal_.Write("power", call + " failed by setting");
    return ERROR_GEN_FAILURE;
  }
  suspended_ = true;
  light_.SetSuspended(true);
  journal_.Write("power", call + ": suspended, screen dark");
  return ERROR_SUCCESS;
}

bool PowerManager::WakeOn(const std::string& input) {
  if (!suspended_) return false;
  suspended_ = false;
  light_.SetSuspended(false);
  journal_.Write("power", "resumed on " + input);
  return true;
}

}  // namespace devsim::server::devices
