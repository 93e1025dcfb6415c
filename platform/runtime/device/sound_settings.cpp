/*
 * Asks the device server to reload its sound settings and returns the outcome as a BOOL.
 */
#include "device/sound_settings.h"

#include "link/request.h"
#include "protocol/devices.h"

namespace ce::device {

BOOL ReloadSoundSettings() {
  return link::Ask(devsim::protocol::SoundSettingsReload{}, nullptr, ERROR_NOT_SUPPORTED) ? TRUE : FALSE;
}

}  // namespace ce::device
