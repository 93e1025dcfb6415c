// The device clock: the host's monotonic clock scaled by DEVSIM_TIME_SCALE, so that every
// process of one device agrees on it and a test can run seconds-long pauses in milliseconds.
#pragma once

#include <cstdint>

namespace ce::clock {

// Device milliseconds since an arbitrary origin shared by all processes.
std::uint64_t NowMs();
// The host duration, in nanoseconds, of a device interval.
std::int64_t HostNanos(std::uint64_t device_ms);
double Scale();

}  // namespace ce::clock
