#include "gdi/dib_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>

namespace ce::gdi {
namespace {

std::size_t PageSize() {
  static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

// The calling thread's: a program is one thread, and so is every caller of the raster engine.
std::uint64_t PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<std::uint64_t>(usage.ru_minflt) + static_cast<std::uint64_t>(usage.ru_majflt);
}

int PageMap() {
  static const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  return fd;
}

// Page map entry bits: present, swapped, and a page of a file (not one of the process's own).
constexpr std::uint64_t kPresent = 1ull << 63;
constexpr std::uint64_t kSwapped = 1ull << 62;
constexpr std::uint64_t kFilePage = 1ull << 61;

bool Written(std::uint64_t entry) { return (entry & kSwapped) || ((entry & kPresent) && !(entry & kFilePage)); }

// Memory of DIB sections deleted before any copy from them was put off, kept for the next ones
// of the same size (pictures decoded one after the other), a few screens' worth at most.
struct Pool {
  static constexpr std::size_t kBlocks = 4;
  static constexpr std::size_t kMostBytes = 8u << 20;
  std::unique_ptr<DibMemory> blocks[kBlocks];
  std::size_t bytes = 0;
};

Pool& pool() {
  static auto* p = new Pool;
  return *p;
}

}  // namespace

Snapshot::~Snapshot() { munmap(base_, mapped_); }

std::unique_ptr<DibMemory> DibMemory::Create(std::size_t bytes) {
  for (auto& block : pool().blocks) {
    if (block && block->bytes_ == bytes) {
      pool().bytes -= block->mapped_;
      std::unique_ptr<DibMemory> reused = std::move(block);
      std::memset(reused->pixels_, 0, bytes);
      return reused;
    }
  }
  const std::size_t mapped = (bytes + PageSize() - 1) / PageSize() * PageSize();
  void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  return std::unique_ptr<DibMemory>(new DibMemory(static_cast<std::uint8_t*>(p), bytes, mapped));
}

void DibMemory::Recycle(std::unique_ptr<DibMemory> memory) {
  // Memory that moved into a file stays with its snapshot's pages; it is not worth keeping.
  if (!memory || memory->current_ || pool().bytes + memory->mapped_ > Pool::kMostBytes) return;
  for (auto& block : pool().blocks) {
    if (!block) {
      pool().bytes += memory->mapped_;
      block = std::move(memory);
      return;
    }
  }
}

DibMemory::~DibMemory() { munmap(pixels_, mapped_); }

bool DibMemory::MoveToNewFile() {
  const int fd = memfd_create("dib", MFD_CLOEXEC);
  if (fd < 0) return false;
  void* file = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(mapped_)) == 0) {
    file = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  if (file == MAP_FAILED) {
    close(fd);
    return false;
  }
  std::memcpy(file, pixels_, bytes_);
  // The program's pointer keeps its address and what it shows; from now on its writes are its own.
  if (mmap(pixels_, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED) {
    munmap(file, mapped_);
    close(fd);
    return false;
  }
  close(fd);
  file_ = static_cast<std::uint8_t*>(file);
  Surface surface = layout_;
  surface.top = file_ + (layout_.top - pixels_);
  current_ = std::make_shared<Snapshot>(file_, mapped_, surface);
  page_map_.resize(mapped_ / PageSize());
  return true;
}

bool DibMemory::WriteBackChangedPages() {
  const std::size_t page = PageSize();
  const std::size_t pages = mapped_ / page;
  const off_t at = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(pixels_) / page * sizeof(std::uint64_t));
  const auto want = static_cast<ssize_t>(pages * sizeof(std::uint64_t));
  const bool known = PageMap() >= 0 && pread(PageMap(), page_map_.data(), static_cast<std::size_t>(want), at) == want;
  for (std::size_t i = 0; i < pages;) {
    if (known && !Written(page_map_[i])) {
      ++i;
      continue;
    }
    std::size_t run = i + 1;
    while (run < pages && (!known || Written(page_map_[run]))) ++run;
    // Copies put off earlier still read the file: the memory moves to a new one instead.
    if (current_.use_count() > 1) return MoveToNewFile();
    std::memcpy(file_ + i * page, pixels_ + i * page, (run - i) * page);
    // The private copies go; reading them again maps the file's pages, now the same.
    madvise(pixels_ + i * page, (run - i) * page, MADV_DONTNEED);
    i = run;
  }
  return true;
}

std::shared_ptr<const Snapshot> DibMemory::Freeze(const Surface& layout) {
  if (no_files_) return nullptr;
  if (!current_) {
    layout_ = layout;
    if (!MoveToNewFile()) {
      no_files_ = true;
      return nullptr;
    }
    faults_ = PageFaults();
    return current_;
  }
  // The usual case, a picture copied again unchanged, costs one look at the fault count.
  if (PageFaults() == faults_) return current_;
  if (!WriteBackChangedPages()) return nullptr;
  faults_ = PageFaults();
  return current_;
}

}  // namespace ce::gdi
