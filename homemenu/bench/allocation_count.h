// Heap allocations made by this process while counting is on, for the steady-state paint:
// malloc and its relatives are wrapped in the benchmark binary. Sanitized builds keep their
// own allocator, and there nothing is counted.
#pragma once

#include <cstdint>

namespace paint_bench {

// Whether the wrappers are in this build.
bool AllocationsCounted();

struct Allocations {
  std::uint64_t calls = 0;
  std::uint64_t bytes = 0;
};

void StartCounting();
// What was allocated since StartCounting.
Allocations StopCounting();

}  // namespace paint_bench
