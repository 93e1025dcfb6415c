// The memory behind bitmaps. Compatible bitmaps keep theirs, with its pending tiles, for the
// next bitmap of the same size once deleted: a page copied through a fresh 800 x 480 bitmap on
// every paint then neither allocates nor faults in memory.
#pragma once

#include "gdi/deferred_pixels.h"

#include <cstdint>
#include <memory>

namespace ce::gdi {

class CompatibleMemory {
 public:
  // width x height 32-bit pixels, every tile black; null when there is no memory for them.
  static std::unique_ptr<CompatibleMemory> Create(int width, int height);
  static void Recycle(std::unique_ptr<CompatibleMemory> memory);
  ~CompatibleMemory();
  CompatibleMemory(const CompatibleMemory&) = delete;
  CompatibleMemory& operator=(const CompatibleMemory&) = delete;

  std::uint8_t* bits() const { return bits_; }
  DeferredPixels& tiles() { return tiles_; }

 private:
  CompatibleMemory(std::uint8_t* bits, int width, int height);

  std::uint8_t* bits_;
  int width_;
  int height_;
  DeferredPixels tiles_;
};

}  // namespace ce::gdi
