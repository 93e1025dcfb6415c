// Waiting for a socket of the device to become readable.
//
// A reply or a push usually comes within microseconds, but a process that sleeps in the kernel
// is woken through the scheduler, which on a virtual machine costs tens of microseconds a hop.
// So a wait first looks again for a short while without sleeping, and sleeps only after.
#pragma once

#include <poll.h>
#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace devsim::wire {

// How long a wait looks without sleeping, in nanoseconds.
constexpr std::int64_t kSpinNanos = 50'000;
// A yield that took this long gave the processor to another program: the machine is busy.
constexpr std::int64_t kBusyYieldNanos = 20'000;

std::int64_t MonotonicNanos();

// Whether spinning pays in this thread: it stops when most spins of late ended in sleep
// anyway (a busy machine, where the peers wait for a processor and wake-ups are cheap, or
// peers that take long), and is tried again now and then.
bool MaySpin();
void SpinPaid();
void SpinFailed();

// Calls look(0) until it reports something (not 0) or spin_ns have passed, then once
// look(timeout_ms) with what is left of timeout_ms (-1: no limit). look is a poll-like call;
// EINTR is retried.
template <class Look>
int SpinThenWait(Look look, int timeout_ms, std::int64_t spin_ns = kSpinNanos) {
  auto retrying = [&look](int ms) {
    int n;
    do {
      n = look(ms);
    } while (n < 0 && errno == EINTR);
    return n;
  };
  int n = retrying(0);
  if (n != 0 || timeout_ms == 0) return n;
  if (!MaySpin()) return retrying(timeout_ms);
  const std::int64_t limit = timeout_ms < 0 ? spin_ns : std::min<std::int64_t>(spin_ns, timeout_ms * 1'000'000ll);
  const std::int64_t start = MonotonicNanos();
  std::int64_t spun = 0;
  while (spun < limit) {
    // A peer woken onto this processor runs first.
    const std::int64_t before = MonotonicNanos();
    sched_yield();
    const std::int64_t after = MonotonicNanos();
    n = retrying(0);
    if (n != 0) {
      SpinPaid();
      return n;
    }
    spun = after - start;
    if (after - before > kBusyYieldNanos) break;
  }
  SpinFailed();
  if (timeout_ms < 0) return retrying(-1);
  const std::int64_t left_ms = timeout_ms - spun / 1'000'000;
  return retrying(left_ms > 0 ? static_cast<int>(left_ms) : 0);
}

// poll() over fds, spinning first.
inline int PollReady(pollfd* fds, nfds_t count, int timeout_ms, std::int64_t spin_ns = kSpinNanos) {
  return SpinThenWait([&](int ms) { return poll(fds, count, ms); }, timeout_ms, spin_ns);
}

}  // namespace devsim::wire
