/*
 * Creates the screen file and maps it shared, so that other processes mapping the same file see
 * the same header, counters, pixels and owner map. Create lays these out at fixed offsets, and the
 * destructor unmaps them.
 */
#include "core/screen_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>

namespace devsim::server {

ScreenMemory::~ScreenMemory() {
  if (base_) munmap(base_, screen::kFileSize);
}

bool ScreenMemory::Create(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The emptied file must get its full size before it is used, as touching a mapped page past its
  // end raises SIGBUS.
  if (ftruncate(fd, static_cast<off_t>(screen::kFileSize)) != 0) {
    close(fd);
    return false;
  }
  void* base = mmap(nullptr, screen::kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // The mapping outlives the descriptor.
  close(fd);
  if (base == MAP_FAILED) return false;
  base_ = base;
  auto* bytes = static_cast<std::uint8_t*>(base);
  header_ = new (bytes) screen::Header{};
  header_->magic = screen::kMagic;
  header_->width = screen::kWidth;
  header_->height = screen::kHeight;
  header_->backlight_on = 1;
  counters_ = new (bytes + screen::kCountersOffset) screen::Counters{};
  pixels_ = reinterpret_cast<std::uint32_t*>(bytes + screen::kPixelsOffset);
  owner_ = reinterpret_cast<std::uint32_t*>(bytes + screen::kOwnerOffset);
  std::memset(pixels_, 0, screen::kPixelBytes);
  std::memset(owner_, 0, screen::kPixelBytes);
  return true;
}

}  // namespace devsim::server
