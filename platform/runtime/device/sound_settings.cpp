#include "device/sound_settings.h"

#include "device/service_call.h"
#include "protocol/device_kinds.h"

namespace ce::device {

BOOL ReloadSoundSettings() {
  if (DWORD error = CallService(devsim::kind::kSoundSettingsReload, devsim::wire::Writer{}, nullptr,
                                ERROR_NOT_SUPPORTED)) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}

}  // namespace ce::device
