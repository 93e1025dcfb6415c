// What the raster engine keeps of the screen's owner map: each row as runs of one owner, so
// that a window's drawing asks which runs of a row are its own instead of reading an owner per
// pixel. A row is read from the map when first needed after the map changed: for the shared
// screen, when the server's owner-map generation moved; for a map without one, in every
// drawing operation.
#pragma once

#include "gdi/screen_target.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace ce::gdi {

struct OwnerRun {
  int left = 0;   // [left, right) of one row
  int right = 0;
  std::uint32_t window = 0;
};

class OwnerRuns {
 public:
  // At the start of each drawing operation on `screen`: rows read before stay good only while
  // the map is the same one and its generation has not moved.
  void Begin(const Screen& screen);
  // Row y's runs, left to right, covering the whole row. They stay valid until the next Begin:
  // no drawing operation starts another while it walks them.
  std::span<const OwnerRun> Row(int y) {
    RowRuns& r = rows_[static_cast<std::size_t>(y)];
    if (r.epoch != epoch_) Read(y, r);
    return r.runs;
  }
  // Whether `window` owns every pixel of [x0, x1) of row y (x0 < x1).
  bool OwnsAll(int y, int x0, int x1, std::uint32_t window);

 private:
  struct RowRuns {
    std::uint64_t epoch = 0;
    std::vector<OwnerRun> runs;
  };
  void Read(int y, RowRuns& r);

  const std::uint32_t* map_ = nullptr;
  const std::atomic<std::uint32_t>* generation_ = nullptr;
  std::uint32_t generation_seen_ = 0;
  std::uint64_t epoch_ = 0;  // rows start at 0: never read
  std::array<RowRuns, kScreenHeight> rows_;
};

// The process's one cache (the raster engine runs on the program's one thread).
OwnerRuns& ScreenOwners();

// The first run of `runs` that ends after x.
inline const OwnerRun* RunAt(std::span<const OwnerRun> runs, int x) {
  // A row mostly has a few runs, where a walk that the processor predicts beats a search.
  constexpr std::size_t kWalked = 8;
  if (runs.size() <= kWalked) {
    const OwnerRun* r = runs.data();
    const OwnerRun* end = r + runs.size();
    while (r != end && r->right <= x) ++r;
    return r;
  }
  std::size_t lo = 0, hi = runs.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (runs[mid].right <= x) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return runs.data() + lo;
}

}  // namespace ce::gdi
