#include "base/device_clock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

#include "protocol/clock_layout.h"
#include "protocol/paths.h"

namespace ce::clock {
namespace {

std::atomic<const std::atomic<std::uint64_t>*> g_installed{nullptr};

bool VirtualWanted() {
  const char* mode = std::getenv("DEVSIM_CLOCK");
  return mode && std::strcmp(mode, "virtual") == 0;
}

// The device's clock file, mapped for reading; nullptr on the scaled clock.
const std::atomic<std::uint64_t>* MapDeviceClock() {
  const char* root = std::getenv("DEVSIM_ROOT");
  if (!VirtualWanted() || !root || !*root) return nullptr;
  const std::string path = devsim::paths::Clock(root);
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  void* base = MAP_FAILED;
  if (fd >= 0) {
    base = mmap(nullptr, devsim::clock_file::kFileSize, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
  }
  const auto* header = base == MAP_FAILED ? nullptr : static_cast<const devsim::clock_file::Header*>(base);
  if (!header || header->magic != devsim::clock_file::kMagic || header->mode != devsim::clock_file::kVirtual) {
    // A program that cannot read its device's time would freeze it or race it; it says so and
    // runs on the host's.
    std::fprintf(stderr, "device clock: no virtual clock at %s; the scaled clock serves\n", path.c_str());
    return nullptr;
  }
  return &header->now_ms;
}

const std::atomic<std::uint64_t>* Source() {
  if (const auto* installed = g_installed.load(std::memory_order_acquire)) return installed;
  static const std::atomic<std::uint64_t>* mapped = MapDeviceClock();
  return mapped;
}

}  // namespace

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

bool IsVirtual() { return Source() != nullptr; }

std::uint64_t NowMs() {
  if (const auto* now = Source()) return now->load(std::memory_order_acquire);
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  long double host_ms = static_cast<long double>(ts.tv_sec) * 1000.0L + ts.tv_nsec / 1.0e6L;
  return static_cast<std::uint64_t>(host_ms * Scale());
}

std::int64_t HostNanos(std::uint64_t device_ms) {
  // A wait of any length a request may name stays a time the host can keep.
  const long double nanos = static_cast<long double>(device_ms) * 1.0e6L / Scale();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  return nanos >= static_cast<long double>(kMax) ? kMax : static_cast<std::int64_t>(nanos);
}

void UseVirtualTime(const std::atomic<std::uint64_t>* now_ms) { g_installed.store(now_ms, std::memory_order_release); }

}  // namespace ce::clock
