// The platform's reload of its sound settings: what coredll's "AudioUpdateFromRegistry" does.
#pragma once

#include <ce/base.h>

namespace ce::device {

// Has the platform re-read HKCU "ControlPanel\Volume" ("Mute", "Screen", "Key") and apply it.
// FALSE (with the last error set) when there is no device server to apply it.
BOOL ReloadSoundSettings();

}  // namespace ce::device
