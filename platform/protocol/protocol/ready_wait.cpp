#include "protocol/ready_wait.h"

#include <time.h>

#include <algorithm>

namespace devsim::wire {

std::int64_t MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

namespace {
// A spin that paid earns one credit, one that did not costs two; without credit every 16th
// wait spins to see whether it pays again. A program's waits are on one thread.
constexpr int kMostCredit = 8;
thread_local int g_credit = kMostCredit;
thread_local unsigned g_without = 0;
}  // namespace

bool MaySpin() { return g_credit > 0 || ++g_without % 16 == 0; }

void SpinPaid() { g_credit = std::min(g_credit + 1, kMostCredit); }

void SpinFailed() { g_credit = std::max(g_credit - 2, 0); }

}  // namespace devsim::wire
