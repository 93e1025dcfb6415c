// The device clock, the one time every process of a device agrees on. Chosen when the device
// boots (DEVSIM_CLOCK, which the programs inherit from the server):
// - scaled (the default): the host's monotonic clock times DEVSIM_TIME_SCALE (default 1), so
//   that a person sees the device run at its own pace, or faster;
// - virtual (DEVSIM_CLOCK=virtual): the time the server keeps in the device's clock file
//   (protocol/clock_layout.h). It stands still while any program runs and moves on only when
//   every program waits, to the earliest deadline, so that tests are exact and fast.
#pragma once

#include <atomic>
#include <cstdint>

namespace ce::clock {

// Device milliseconds since an origin shared by all processes of the device.
std::uint64_t NowMs();
// TRUE on a device with the virtual clock.
bool IsVirtual();
// The scaled clock's device ms per host ms.
double Scale();
// The host duration, in nanoseconds, of a device interval on the scaled clock.
std::int64_t HostNanos(std::uint64_t device_ms);

// The server's: from now on this process reads the virtual time there (the clock file the
// server made before its first device time was asked for).
void UseVirtualTime(const std::atomic<std::uint64_t>* now_ms);

}  // namespace ce::clock
