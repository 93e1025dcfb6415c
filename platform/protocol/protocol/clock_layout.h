// The shared clock file (<root>/.devsim/clock) of a device booted with the virtual clock: the
// server keeps the device time there and every program of the device reads it.
#pragma once

#include <atomic>
#include <cstdint>

namespace devsim::clock_file {

constexpr std::uint32_t kMagic = 0x4B434C43;  // "CLCK"
constexpr std::uint32_t kVirtual = 1;

struct Header {
  std::uint32_t magic;
  std::uint32_t mode;  // kVirtual; anything else: the file is not to be read
  // Device milliseconds; only the server writes them.
  std::atomic<std::uint64_t> now_ms;
  std::uint64_t reserved[5];
};

constexpr std::size_t kFileSize = 64;
static_assert(sizeof(Header) <= kFileSize);
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

// Where a device booted with the virtual clock starts: its tick count when the kernel has
// booted and runs the launcher, so that "the last launch ended at 0" lies well behind.
constexpr std::uint64_t kVirtualStartMs = 10000;

}  // namespace devsim::clock_file
