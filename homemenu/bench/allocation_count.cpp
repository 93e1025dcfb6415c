/*
 * Replaces the C allocation functions of the whole binary with wrappers that tally calls and
 * requested bytes while a flag is set, then pass the request to glibc. StartCounting and
 * StopCounting bracket the measured stretch. The flag and tallies are shared by the process, so
 * allocations on other threads count too.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace paint_bench {
namespace {

std::atomic<bool> g_on{false};
std::atomic<std::uint64_t> g_calls{0};
std::atomic<std::uint64_t> g_bytes{0};

// Sanitized builds compile the wrappers out and leave this without a caller, hence the attribute.
[[maybe_unused]] void Note(std::size_t bytes) {
  if (!g_on.load(std::memory_order_relaxed)) return;
  g_calls.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(bytes, std::memory_order_relaxed);
}

}  // namespace

void StartCounting() {
  // The tallies are cleared before the flag goes up, so that clearing cannot wipe out calls of the
  // new stretch.
  g_calls = 0;
  g_bytes = 0;
  g_on = true;
}

Allocations StopCounting() {
  g_on = false;
  return {g_calls.load(), g_bytes.load()};
}

bool AllocationsCounted() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#else
  return true;
#endif
}

}  // namespace paint_bench

#if !defined(__SANITIZE_ADDRESS__)

// glibc's own entry points, which the wrappers hand every call to.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) noexcept {
  paint_bench::Note(n);
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  paint_bench::Note(count * size);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t n) noexcept {
  // Counts the whole new size, not the growth: going from 100 to 150 bytes adds 150.
  paint_bench::Note(n);
  return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
  paint_bench::Note(n);
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) noexcept {
  paint_bench::Note(n);
  void* p = __libc_memalign(alignment, n);
  // The error is the return value here, and *out keeps its old value.
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}
#endif
