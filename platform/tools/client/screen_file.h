// A read-only view of a device's shared screen file (<root>/.devsim/screen).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/screen_layout.h"

namespace devsim::client {

class ScreenFile {
 public:
  ScreenFile() = default;
  ScreenFile(const ScreenFile&) = delete;
  ScreenFile& operator=(const ScreenFile&) = delete;
  ~ScreenFile();

  // FALSE with a reason when the file is missing or is not a screen file.
  bool Open(const std::string& root, std::string* error);
  void Close();
  bool is_open() const { return header_ != nullptr; }
  // TRUE when the file at the root is no longer the one mapped (the device was booted again).
  bool Replaced() const;

  std::uint32_t frame() const { return counters_->frame.load(); }
  bool backlight_on() const { return header_->backlight_on.load() != 0; }
  // 0x00RRGGBB, top row first.
  const std::uint32_t* pixels() const { return pixels_; }
  const std::uint32_t* owner() const { return owner_; }
  // 0 outside the screen.
  std::uint32_t Pixel(int x, int y) const;
  // What the screen shows: the pixels, or black while the backlight is off.
  std::vector<std::uint32_t> Shown() const;

 private:
  void* base_ = nullptr;
  const screen::Header* header_ = nullptr;
  const screen::Counters* counters_ = nullptr;
  const std::uint32_t* pixels_ = nullptr;
  const std::uint32_t* owner_ = nullptr;
  std::string path_;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
};

}  // namespace devsim::client
