/*
 * Keeps the volume and the sound settings as plain values in the object and answers from them.
 * Both volume calls pass one shared check first, so a refused call changes neither the stored
 * volume nor the caller's output. A reload reads the registry and lays what it finds over the
 * values already held. Accepted and refused calls alike leave a journal line.
 */
#include "devices/wave_out.h"

#include <ce/base.h>
#include <ce/device.h>

#include "devices/journal_text.h"
#include "base/services_settings.h"

namespace devsim::server::devices {
namespace {

constexpr std::uint32_t kRegDword = 4;

// Puts the number together from its low byte up, whatever the host's byte order: the bytes 01 00
// 01 00 give 0x00010001.
std::optional<std::uint32_t> ReadDword(const registry::Store& store, std::u16string_view name) {
  auto value = store.Get(registry::kCurrentUser, u"ControlPanel\\Volume", name);
  if (!value || value->type != kRegDword || value->data.size() != 4) return std::nullopt;
  const auto& d = value->data;
  return static_cast<std::uint32_t>(d[0]) | static_cast<std::uint32_t>(d[1]) << 8 |
         static_cast<std::uint32_t>(d[2]) << 16 | static_cast<std::uint32_t>(d[3]) << 24;
}

std::string Shown(const std::optional<std::uint32_t>& value) { return value ? Hex32(*value) : "(none, kept)"; }

}  // namespace

// Zero means go ahead, so callers test the result directly. The device number is checked first:
// device 1 gets MMSYSERR_BADDEVICEID even while the "fail" setting is on.
std::uint32_t WaveOut::Refusal(std::uint32_t device, const std::string& call) {
  if (device != 0) {
    server_.journal().Write("waveOut", call + " refused: no device " + std::to_string(device));
    return MMSYSERR_BADDEVICEID;
  }
  if (ServicesSettings::Load(server_.root()).GetBool("waveout", "fail", false)) {
    server_.journal().Write("waveOut", call + " failed by setting");
    return MMSYSERR_ERROR;
  }
  return ERROR_SUCCESS;
}

std::uint32_t WaveOut::SetVolume(std::uint32_t device, std::uint32_t volume) {
  const std::string call = "set volume " + Hex32(volume);
  if (std::uint32_t refused = Refusal(device, call)) return refused;
  volume_ = volume;
  server_.journal().Write("waveOut", call);
  return ERROR_SUCCESS;
}

std::uint32_t WaveOut::GetVolume(std::uint32_t device, std::uint32_t* volume) {
  if (std::uint32_t refused = Refusal(device, "get volume")) return refused;
  *volume = volume_;
  server_.journal().Write("waveOut", "get volume " + Hex32(volume_));
  return ERROR_SUCCESS;
}

void WaveOut::ReloadSoundSettings() {
  const SoundSettings read{ReadDword(registry_, u"Mute"), ReadDword(registry_, u"Screen"), ReadDword(registry_, u"Key")};
  if (read.mute) sound_.mute = read.mute;
  if (read.screen) sound_.screen = read.screen;
  if (read.key) sound_.key = read.key;
  // Logs what this read found, not what is now in force: a value kept from before shows as "(none,
  // kept)".
  server_.journal().Write("audio", "sound settings reloaded: Mute " + Shown(read.mute) + ", Screen " +
                                       Shown(read.screen) + ", Key " + Shown(read.key));
}

}  // namespace devsim::server::devices
