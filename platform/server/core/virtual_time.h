// The virtual clock's time, kept by the server in the device's clock file for every program to
// read (protocol/clock_layout.h).
#pragma once

#include <cstdint>
#include <string>

#include "protocol/clock_layout.h"

namespace devsim::server {

class VirtualTime {
 public:
  VirtualTime() = default;
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;
  ~VirtualTime();

  // Makes the file anew at `path`, its time `start_ms`.
  bool Create(const std::string& path, std::uint64_t start_ms);
  // The clock never goes back.
  void MoveTo(std::uint64_t ms);
  std::uint64_t now() const;
  const std::atomic<std::uint64_t>* source() const { return header_ ? &header_->now_ms : nullptr; }

 private:
  clock_file::Header* header_ = nullptr;
};

}  // namespace devsim::server
