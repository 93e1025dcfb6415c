#include "kernel/recycled_storage.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define CE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define CE_POISON(p, n) ((void)(p), (void)(n))
#define CE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace ce::kernel {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // larger objects are rare: straight to the heap

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

// Never destroyed: objects still alive at exit are freed after static destructors have run.
std::vector<void*>* FreeLists() {
  static auto* lists = new std::vector<void*>[kLargest / kGrain + 1];
  return lists;
}

}  // namespace

void* TakeStorage(std::size_t bytes) {
  if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  std::vector<void*>& list = FreeLists()[ClassOf(bytes)];
  const std::size_t rounded = ClassOf(bytes) * kGrain;
  if (list.empty()) return ::operator new(rounded);
  void* block = list.back();
  list.pop_back();
  CE_UNPOISON(block, rounded);
  return block;
}

void GiveStorage(void* block, std::size_t bytes) {
  if (!block) return;
  if (bytes == 0 || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t rounded = ClassOf(bytes) * kGrain;
  // A use after delete stays an error that the address sanitizer reports.
  try {
    FreeLists()[ClassOf(bytes)].push_back(block);
  } catch (const std::bad_alloc&) {
    ::operator delete(block);
    return;
  }
  CE_POISON(block, rounded);
}

}  // namespace ce::kernel
