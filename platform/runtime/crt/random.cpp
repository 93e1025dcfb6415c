#include <ce/random.h>

#include <cstdint>

namespace {

// One program, one thread: one state.
std::uint32_t g_random_state = 1;

}  // namespace

// These replace the host library's functions of the same names (declared by <cstdlib>).
extern "C" void srand(unsigned int seed) noexcept { g_random_state = seed; }

extern "C" int rand() noexcept {
  g_random_state = g_random_state * 214013u + 2531011u;
  return static_cast<int>((g_random_state >> 16) & RAND_MAX);
}
