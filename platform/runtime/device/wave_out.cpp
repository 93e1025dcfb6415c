/*
 * Sets and reads the wave-out volume through the device server, turning the status of each call
 * into an MMRESULT.
 */
#include <ce/device.h>

#include "link/request.h"
#include "protocol/devices.h"

namespace {

// The handle is used as a plain number cut to 32 bits, never followed as a pointer.
std::uint32_t DeviceId(HWAVEOUT device) { return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(device)); }

// The wave-out calls answer in MMRESULT: a reply that does not read is the driver's error.
MMRESULT Result(DWORD status) { return status == ERROR_INVALID_DATA ? MMSYSERR_ERROR : status; }

}  // namespace

MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume) {
  return Result(ce::link::Call(devsim::protocol::WaveOutSetVolume{DeviceId(device), volume}, nullptr, MMSYSERR_NODRIVER));
}

MMRESULT waveOutGetVolume(HWAVEOUT device, LPDWORD volume) {
  if (!volume) return MMSYSERR_INVALPARAM;
  devsim::protocol::WaveOutGetVolume::Reply reply;
  MMRESULT result = Result(ce::link::Call(devsim::protocol::WaveOutGetVolume{DeviceId(device)}, &reply, MMSYSERR_NODRIVER));
  // *volume is written only on success, so a failed call leaves the caller's value.
  if (result != MMSYSERR_NOERROR) return result;
  *volume = reply.volume;
  return MMSYSERR_NOERROR;
}
