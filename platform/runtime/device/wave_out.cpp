#include <ce/device.h>

#include "device/service_call.h"
#include "protocol/device_kinds.h"

namespace {

std::uint32_t DeviceId(HWAVEOUT device) { return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(device)); }

}  // namespace

MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume) {
  return ce::device::CallService(devsim::kind::kWaveOutSetVolume, devsim::wire::Writer().U32(DeviceId(device)).U32(volume),
                                 nullptr, MMSYSERR_NODRIVER);
}

MMRESULT waveOutGetVolume(HWAVEOUT device, LPDWORD volume) {
  if (!volume) return MMSYSERR_INVALPARAM;
  devsim::wire::Packet reply;
  MMRESULT result = ce::device::CallService(devsim::kind::kWaveOutGetVolume,
                                            devsim::wire::Writer().U32(DeviceId(device)), &reply, MMSYSERR_NODRIVER);
  if (result != MMSYSERR_NOERROR) return result;
  devsim::wire::Reader r(reply);
  DWORD value = r.U32();
  if (r.failed()) return MMSYSERR_ERROR;
  *volume = value;
  return MMSYSERR_NOERROR;
}
