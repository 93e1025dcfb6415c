#include "base/device_clock.h"

#include <cstdlib>
#include <ctime>

namespace ce::clock {

double Scale() {
  static const double scale = [] {
    const char* text = std::getenv("DEVSIM_TIME_SCALE");
    if (!text || !*text) return 1.0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    return (end && *end == '\0' && v > 0.0 && v < 1e6) ? v : 1.0;
  }();
  return scale;
}

std::uint64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  long double host_ms = static_cast<long double>(ts.tv_sec) * 1000.0L + ts.tv_nsec / 1.0e6L;
  return static_cast<std::uint64_t>(host_ms * Scale());
}

std::int64_t HostNanos(std::uint64_t device_ms) {
  return static_cast<std::int64_t>(static_cast<long double>(device_ms) * 1.0e6L / Scale());
}

}  // namespace ce::clock
