// The server's mapping of the shared screen file.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/screen_layout.h"

namespace devsim::server {

class ScreenMemory {
 public:
  ~ScreenMemory();
  bool Create(const std::string& path);
  screen::Header* header() { return header_; }
  std::uint32_t* pixels() { return pixels_; }
  std::uint32_t* owner() { return owner_; }
  void Touch() {
    if (counters_) counters_->frame.fetch_add(1);
  }
  // After every change of the owner map.
  void OwnersChanged() {
    if (header_) header_->owner_generation.fetch_add(1);
  }
  // After every change of what finding a top-level window or its visibility answers.
  void WindowsChanged() {
    if (header_) header_->window_generation.fetch_add(1);
  }
  // After every key that may have gone.
  void RegistryKeysGone() {
    if (header_) header_->registry_generation.fetch_add(1);
  }

 private:
  void* base_ = nullptr;
  screen::Header* header_ = nullptr;
  screen::Counters* counters_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  std::uint32_t* owner_ = nullptr;
};

}  // namespace devsim::server
