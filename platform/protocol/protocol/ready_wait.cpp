#include "protocol/ready_wait.h"

#include <time.h>

namespace devsim::wire {

std::int64_t MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

namespace {
// Until when waits sleep without spinning; a program's waits are on one thread.
thread_local std::int64_t g_no_spin_until = 0;
}  // namespace

bool MaySpin(std::int64_t now_ns) { return now_ns >= g_no_spin_until; }

void SawBusyYield(std::int64_t now_ns) { g_no_spin_until = now_ns + kBusyPauseNanos; }

}  // namespace devsim::wire
