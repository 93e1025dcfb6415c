// The wave-out device 0 and its volume (left channel in the low word, right in the high word),
// and the platform's sound settings for key clicks and screen taps, re-read from HKCU
// "ControlPanel\Volume" when a program asks (coredll's "AudioUpdateFromRegistry").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/server.h"
#include "registry/store.h"

namespace devsim::server::devices {

struct SoundSettings {
  std::optional<std::uint32_t> mute;
  std::optional<std::uint32_t> screen;
  std::optional<std::uint32_t> key;
};

class WaveOut {
 public:
  WaveOut(Server& server, const registry::Store& registry) : server_(server), registry_(registry) {}

  // MMRESULT: 0, MMSYSERR_BADDEVICEID for a device other than 0, MMSYSERR_ERROR by setting.
  std::uint32_t SetVolume(std::uint32_t device, std::uint32_t volume);
  std::uint32_t GetVolume(std::uint32_t device, std::uint32_t* volume);
  // Applies what the registry holds now; a value that is missing or not a 4-byte number is
  // left as it was.
  void ReloadSoundSettings();

  std::uint32_t volume() const { return volume_; }
  const SoundSettings& sound() const { return sound_; }

 private:
  std::uint32_t Refusal(std::uint32_t device, const std::string& call);

  Server& server_;
  const registry::Store& registry_;
  std::uint32_t volume_ = 0xFFFFFFFF;
  SoundSettings sound_;
};

}  // namespace devsim::server::devices
