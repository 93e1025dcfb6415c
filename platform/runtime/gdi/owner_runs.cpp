#include "gdi/owner_runs.h"

#include "gdi/pixel_rows_x86.h"

#include <cstring>

namespace ce::gdi {
namespace {

// Whether all 16 owners at p are `window`, compared 4 at a time.
bool OwnerBlockIs(const std::uint32_t* p, std::uint32_t window) {
  using V = std::uint32_t __attribute__((vector_size(16)));
  V a, b, c, d;
  std::memcpy(&a, p, 16);
  std::memcpy(&b, p + 4, 16);
  std::memcpy(&c, p + 8, 16);
  std::memcpy(&d, p + 12, 16);
  const V r = (a ^ window) | (b ^ window) | (c ^ window) | (d ^ window);
  std::uint64_t lanes[2];
  std::memcpy(lanes, &r, 16);
  return (lanes[0] | lanes[1]) == 0;
}

// The first x in [x, end) whose owner is not `window`; end if none.
int RunEnd(const std::uint32_t* o, int x, int end, std::uint32_t window) {
  if (int fast = simd::SkipOwners(o, x, end, window, true); fast >= 0) return fast;
  while (x + 16 <= end && OwnerBlockIs(o + x, window)) x += 16;
  while (x < end && o[x] == window) ++x;
  return x;
}

}  // namespace

void OwnerRuns::Begin(const Screen& screen) {
  const std::uint32_t generation =
      screen.owner_generation ? screen.owner_generation->load(std::memory_order_acquire) : 0;
  if (screen.owner != map_ || screen.owner_generation != generation_ || !generation_ ||
      generation != generation_seen_) {
    ++epoch_;
  }
  map_ = screen.owner;
  generation_ = screen.owner_generation;
  // Read before the map: a change the server makes meanwhile moves it again.
  generation_seen_ = generation;
}

void OwnerRuns::Read(int y, RowRuns& r) {
  r.epoch = epoch_;
  r.runs.clear();
  if (!map_) {
    r.runs.push_back(OwnerRun{0, kScreenWidth, 0});
    return;
  }
  const std::uint32_t* o = map_ + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
  for (int x = 0; x < kScreenWidth;) {
    const std::uint32_t window = o[x];
    const int end = RunEnd(o, x + 1, kScreenWidth, window);
    r.runs.push_back(OwnerRun{x, end, window});
    x = end;
  }
}

bool OwnerRuns::OwnsAll(int y, int x0, int x1, std::uint32_t window) {
  const std::span<const OwnerRun> runs = Row(y);
  const OwnerRun* run = RunAt(runs, x0);
  return run != runs.data() + runs.size() && run->window == window && run->right >= x1;
}

OwnerRuns& ScreenOwners() {
  static OwnerRuns owners;
  return owners;
}

}  // namespace ce::gdi
