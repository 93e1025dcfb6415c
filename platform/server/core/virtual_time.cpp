#include "core/virtual_time.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace devsim::server {

VirtualTime::~VirtualTime() {
  if (header_) munmap(header_, clock_file::kFileSize);
}

bool VirtualTime::Create(const std::string& path, std::uint64_t start_ms) {
  // A new file, not the last boot's: a program still mapping that one keeps its own.
  unlink(path.c_str());
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  void* base = MAP_FAILED;
  if (ftruncate(fd, clock_file::kFileSize) == 0) {
    base = mmap(nullptr, clock_file::kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  close(fd);
  if (base == MAP_FAILED) return false;
  header_ = static_cast<clock_file::Header*>(base);
  header_->now_ms.store(start_ms, std::memory_order_release);
  header_->mode = clock_file::kVirtual;
  // Last, so that a reader that sees the magic sees the rest.
  std::atomic_thread_fence(std::memory_order_release);
  header_->magic = clock_file::kMagic;
  return true;
}

void VirtualTime::MoveTo(std::uint64_t ms) {
  if (header_ && ms > header_->now_ms.load(std::memory_order_relaxed)) header_->now_ms.store(ms, std::memory_order_release);
}

std::uint64_t VirtualTime::now() const { return header_ ? header_->now_ms.load(std::memory_order_acquire) : 0; }

}  // namespace devsim::server
