// The platform's time calls, on the device clock.
#include <ce/base.h>

#include <cerrno>
#include <ctime>

#include "base/device_clock.h"
#include "link/request.h"
#include "protocol/clock.h"

DWORD GetTickCount() { return static_cast<DWORD>(ce::clock::NowMs()); }

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) return;
  // On a device the server ends the sleep: it keeps the clock, and knows the program blocked.
  constexpr DWORD kNoDevice = ERROR_CALL_NOT_IMPLEMENTED;
  if (ce::link::Call(devsim::protocol::ClockSleep{milliseconds}, nullptr, kNoDevice) != kNoDevice) return;
  std::int64_t ns = ce::clock::HostNanos(milliseconds);
  timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}
